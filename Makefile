# SPDX-License-Identifier: MIT
# The verbs people expect; CMake (CMakePresets.json) does the work.
.PHONY: all deps test-deps run test test-asan test-fuzz test-windows windows test-debian13 bench package reproducible clean

# The program alone: what building and running it need, and nothing more.
all: deps
	cmake --preset default -DBUILD_TESTING=OFF >/dev/null
	cmake --build --preset default -j$$(nproc)

deps:
	@tools/install-deps build

test-deps:
	@tools/install-deps build test

run: all
	build/default/qt/quolmar

# Every test in the normal build, again under AddressSanitizer and
# UndefinedBehaviorSanitizer (leaks included), and a bounded fuzz run.
test: test-deps test-windows test-asan test-fuzz
	cmake --preset default -DBUILD_TESTING=ON >/dev/null
	cmake --build --preset default -j$$(nproc)
	ctest --preset default -j$$(nproc)

# GbkSameOnWindows compares with the Windows build: it comes first.
test-asan: test-deps windows
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j$$(nproc)
	ctest --preset asan -j$$(nproc)

# The Windows program (MinGW-w64, static): build/windows/quolmar.exe, its zip
# and its installer.
windows:
	@tools/install-deps windows
	cmake --preset windows >/dev/null
	cmake --build --preset windows -j$$(nproc)
	@ls -l build/windows/quolmar.exe build/windows/*.zip build/windows/*.msi

# The Windows program and the engine's tests, run under Wine.
test-windows: windows
	ctest --preset windows -j$$(nproc)

test-fuzz: test-deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j$$(nproc)
	ctest --preset fuzz

# The same test command in a fresh Debian 13 root (mmdebstrap; needs root or sudo).
test-debian13:
	tools/in-debian trixie make test

clean:
	rm -rf build

bench: test-deps
	@tools/install-deps bench
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j$$(nproc)
	build/bench/bench/bench_name_strokes
	QT_QPA_PLATFORM=offscreen build/bench/bench/bench_click -iterations 200
	bench/startup/run build/bench
	@tools/install-deps windows
	cmake --preset windows -DQUOLMAR_BENCH=ON >/dev/null
	cmake --build --preset windows -j$$(nproc)
	bench/startup/windows/run build/windows

# The Debian package, built with Debian's hardening flags and checked by lintian.
package: deps
	@tools/install-deps package
	tools/build-package build/package
	lintian --pedantic --display-level '>=pedantic' --fail-on error,warning build/package/package/*.deb

# Two clean builds from two clones in two folders give the same bytes: the .deb,
# and the Windows program, zip and installer.
reproducible: deps
	@tools/install-deps package windows
	tools/check-reproducible
