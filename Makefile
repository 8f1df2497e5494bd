# The two commands of the README: `make run` and `make test`; `make bench` runs the
# benchmarks, `make test-asan` the whole suite under the sanitizers (own build folder),
# `make package` the Debian package (own build folder).
#
# `make run` and `make test` share one build folder, built to compile quickly (Debug
# with line tables only, assertions on, unity batches), which is also what CI builds
# through `make test`: a developer who ran `make test` on a commit finds CI's build
# warm in the compiler cache. The benchmarks need an optimised build: `make bench`
# has a folder of its own (RelWithDebInfo).
BUILD ?= build
BUILD_FLAGS ?= -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCORVALT_UNITY=ON
CMAKE_FLAGS ?=
BENCH_BUILD ?= build-bench
ASAN_BUILD ?= build-asan

.PHONY: all deps configure build run test bench test-asan package clean

all: build

deps:
	@bash tools/install-deps.sh

# Configures the folder the first time, and again when its cache holds another value
# for one of the options given (tools/configure.sh).
configure: deps
	@bash tools/configure.sh $(BUILD) $(BUILD_FLAGS) $(CMAKE_FLAGS)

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

# Each benchmark that touches the database runs on SQLite and then on PostgreSQL (the
# server of CORVALT_TEST_PG, or a throw-away cluster on loopback), side by side.
bench:
	$(MAKE) configure BUILD=$(BENCH_BUILD) BUILD_FLAGS="-DCMAKE_BUILD_TYPE=RelWithDebInfo"
	cmake --build $(BENCH_BUILD) --target benchmarks
	bash tools/run-bench.sh $(BENCH_BUILD)

# The test runner sees the sanitizer build and makes every sanitizer report fail its test.
test-asan:
	$(MAKE) test BUILD=$(ASAN_BUILD) \
	  BUILD_FLAGS="-DCMAKE_BUILD_TYPE=Debug -DCORVALT_SANITIZE=ON -DCORVALT_BUILD_BENCHMARKS=OFF"

# The Debian package, built from a Release configuration in a folder of its own
# (the test build stays as it is), without the tests and benchmarks:
# $(PACKAGE_BUILD)/corvalt_<version>_amd64.deb.
PACKAGE_BUILD ?= build-package
PACKAGE_FLAGS ?= -DCORVALT_UNITY=ON

package: deps
	@bash tools/configure.sh $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DCORVALT_BUILD_TESTS=OFF -DCORVALT_BUILD_BENCHMARKS=OFF $(PACKAGE_FLAGS)
	cmake --build $(PACKAGE_BUILD)
	cd $(PACKAGE_BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
