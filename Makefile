# Thin front end over the CMake presets. On a fresh Debian 12 machine
#   make run    installs what is missing, builds and starts the program
#   make test   installs what is missing, builds and runs every test
#   make test-asan, make bench, make soak   the same under sanitizers, the
#               benchmarks, a long random session
#   make fresh-times   how long a fresh clone takes to build and test here
PRESET ?= default
BUILD_DIR := build/$(PRESET)

.PHONY: all deps program-deps configure build run test clean format test-asan bench soak fresh-times

all: build

# packages.txt: the list "program" builds and runs the program, "checks" adds
# what the tests, manual pages, packaging checks and benchmarks need.
program-deps:
	@tools/install-deps.sh packages.txt program

deps:
	@tools/install-deps.sh packages.txt program checks

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

# Only what the program needs, installed and built: the tests, tools and
# benchmarks wait for `make test` and `make bench`.
run: program-deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --target varianter
	$(BUILD_DIR)/src/varianter

# Where CI is set (continuous integration), the suite also runs under the
# sanitizers; that doubles the build, so it is not the default at a desk.
test: build
	ctest --preset $(PRESET)
ifneq ($(CI),)
	$(MAKE) test-asan
endif

# The whole suite under the address and undefined-behaviour sanitizers, with
# leak checking.
test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# Builds the benchmarks and prints their figures; not part of `make test`.
bench: deps
	cmake --preset bench
	cmake --build --preset bench
	bench/run.sh build/bench

# A million random user events on the window; reports its resident memory.
soak: deps
	cmake --preset soak
	cmake --build --preset soak
	ctest --preset soak

# The committed tree cloned into a temporary folder and built without ccache:
# configure, the program, everything, the test run (docs/performance.md).
fresh-times: deps
	tools/fresh-clone-times.sh

format:
	clang-format -i $$(find src tools tests bench -name '*.cpp' -o -name '*.h')

clean:
	rm -rf build
