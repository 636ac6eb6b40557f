# SPDX-License-Identifier: MIT
# The verbs people expect; CMake (CMakePresets.json) does the work.
.PHONY: all deps test-deps run test test-asan test-fuzz test-windows test-cross windows web test-web test-debian13 bench package reproducible clean

# The program alone: what building and running it need, and nothing more.
all: deps
	cmake --preset default -DBUILD_TESTING=OFF >/dev/null
	cmake --build --preset default -j$$(nproc)

deps:
	@harness/install-deps build

test-deps:
	@harness/install-deps build test

run: all
	build/default/qt/quolmar

# Every test in the normal build, again under AddressSanitizer and
# UndefinedBehaviorSanitizer (leaks included), a bounded fuzz run, and the page
# in browsers (after the normal build, whose engine scores what it compares with).
test: test-deps test-windows test-cross test-asan test-fuzz
	cmake --preset default -DBUILD_TESTING=ON >/dev/null
	cmake --build --preset default -j$$(nproc)
	ctest --preset default -j$$(nproc)
	$(MAKE) test-web

test-asan: test-deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j$$(nproc)
	ctest --preset asan -j$$(nproc)

# The Windows program (MinGW-w64, static): build/windows/quolmar.exe, its zip
# and its installer.
windows:
	@harness/install-deps windows
	cmake --preset windows >/dev/null
	cmake --build --preset windows -j$$(nproc)
	@ls -l build/windows/quolmar.exe build/windows/*.zip build/windows/*.msi

# The Windows program and the engine's tests, run under Wine.
test-windows: windows
	ctest --preset windows -j$$(nproc)

# The page: the engine as WebAssembly (Debian's emscripten, which finds its
# JavaScript modules by NODE_PATH where node is not Debian's own), and
# build/web/quolmar.html, one file that works opened from disk.
web:
	@harness/install-deps web
	NODE_PATH=/usr/share/nodejs cmake --preset web >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build --preset web -j$$(nproc)
	@ls -l build/web/*.html

# The page in Chromium and Firefox ESR, headless, driven by puppeteer-core (pinned
# by harness/package-lock.json); its scores against the normal build's engine.
test-web: web
	@harness/install-deps web-test
	@harness/install-node-modules harness
	ctest --preset web

# The engine and its tests for two other architectures, run under qemu-user:
# arm64, where char is unsigned, and s390x, which is big-endian.
test-cross:
	@harness/install-deps cross
	for arch in arm64 s390x; do \
	    cmake --preset $$arch >/dev/null && cmake --build --preset $$arch -j$$(nproc) && \
	    ctest --preset $$arch -j$$(nproc) || exit 1; \
	done

test-fuzz: test-deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j$$(nproc)
	ctest --preset fuzz

# The same test command in a fresh Debian 13 root (mmdebstrap; needs root or sudo).
test-debian13:
	harness/in-debian trixie make test

clean:
	rm -rf build

bench: test-deps
	@harness/install-deps bench
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j$$(nproc)
	build/bench/bench/bench_name_strokes
	QT_QPA_PLATFORM=offscreen build/bench/bench/bench_click -iterations 200
	bench/startup/run build/bench
	@harness/install-deps windows
	cmake --preset windows -DQUOLMAR_BENCH=ON >/dev/null
	cmake --build --preset windows -j$$(nproc)
	bench/startup/windows/run build/windows
	$(MAKE) web
	@harness/install-deps web-test
	@harness/install-node-modules harness
	node bench/web/run.mjs build/web/quolmar.html

# The Debian source package and its binary packages, each built in a fresh root
# of the release with nothing but its build dependencies, checked by lintian
# and tested installed by autopkgtest: build/package/RELEASE. RELEASES names
# the Debian releases, this machine's own by default; HOST_ARCH=arm64 (say)
# cross-builds the binary package for that architecture instead, and runs it
# under qemu-user; TWICE=1 builds each a second time, varied, for the same bytes.
RELEASES ?=
HOST_ARCH ?=
TWICE ?=
package:
	@harness/install-deps root
	tools/build-package $(if $(HOST_ARCH),--host-arch $(HOST_ARCH)) $(if $(TWICE),--twice) build/package $(RELEASES)

# Two builds from other paths (and for the packages another time zone, locale
# and umask) give the same bytes: the Debian packages, the Windows program, zip
# and installer, and the page.
reproducible: deps
	@harness/install-deps root windows web
	tools/build-package --twice build/package $(RELEASES)
	tools/check-reproducible
