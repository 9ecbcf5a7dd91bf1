# Thin front end over the CMake presets. On a fresh Debian 12 machine
#   make run    installs what is missing, builds and starts the program
#   make test   installs what is missing, builds and runs every test
PRESET ?= default
BUILD_DIR := build/$(PRESET)

.PHONY: all deps configure build run test clean format

all: build

deps:
	@tools/install-deps.sh packages.txt

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

run: build
	$(BUILD_DIR)/src/varianter

test: build
	ctest --preset $(PRESET)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
