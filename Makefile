# The two commands of the README: `make run` and `make test`; `make bench` runs the
# benchmarks, `make test-asan` the whole suite under the sanitizers (own build folder),
# `make package` the Debian package (own build folder).
BUILD ?= build
CMAKE_FLAGS ?=
ASAN_BUILD ?= build-asan

.PHONY: all deps configure build run test bench test-asan package clean

all: build

deps:
	@bash tools/install-deps.sh

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD)

# The program and what it loads at run time: the shell's libraries come with it as
# link dependencies, and the target depends on every plug-in it ships, built into
# bin/plugins beside it (cmake/CorvaltInstall.cmake); no test suite.
RUN_TARGETS ?= corvalt

run: configure
	cmake --build $(BUILD) --target $(RUN_TARGETS)
	bash tools/run.sh $(BUILD)

test: build
	bash tools/run-tests.sh $(BUILD)

bench: configure
	cmake --build $(BUILD) --target benchmarks
	bash tools/run-bench.sh $(BUILD)

# The test runner sees the sanitizer build and makes every sanitizer report fail its test.
test-asan:
	$(MAKE) test BUILD=$(ASAN_BUILD) \
	  CMAKE_FLAGS="-DCMAKE_BUILD_TYPE=Debug -DCORVALT_SANITIZE=ON -DCORVALT_BUILD_BENCHMARKS=OFF $(CMAKE_FLAGS)"

# The Debian package, built from a Release configuration in a folder of its own
# (the test build stays as it is), without the tests and benchmarks:
# $(PACKAGE_BUILD)/corvalt_<version>_amd64.deb.
PACKAGE_BUILD ?= build-package
PACKAGE_FLAGS ?= -DCORVALT_UNITY=ON

package: deps
	@[ -f $(PACKAGE_BUILD)/build.ninja ] || cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCORVALT_BUILD_TESTS=OFF -DCORVALT_BUILD_BENCHMARKS=OFF $(PACKAGE_FLAGS)
	cmake --build $(PACKAGE_BUILD)
	cd $(PACKAGE_BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
