# The verbs people expect; CMake (CMakePresets.json) does the work.
.PHONY: all deps run test bench package clean

all: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j$$(nproc)

deps:
	@tools/install-deps build test

run: all
	build/default/app/quolmar

test: all
	ctest --preset default -j$$(nproc)

clean:
	rm -rf build

bench: deps
	@tools/install-deps bench
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j$$(nproc)
	build/bench/bench/bench_name_strokes
	bench/startup/run build/bench

package: all
	@tools/install-deps package
	cd build/default && cpack
	lintian --fail-on error build/default/package/*.deb
