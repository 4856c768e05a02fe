# DualDash: `make run` starts the program on generated demo recordings,
# `make test` installs what is missing, builds and runs every test.

BUILD ?= build
SAN_BUILD ?= build-san
# Each fuzz target's run in `make test`: a check that it starts from its seeds
# and finds nothing quickly; `make fuzz` searches for ten minutes each.
FUZZ_SECONDS ?= 5
CMAKE_FLAGS ?=
# Tests run side by side, one a core; the window's tests one at a time beside
# the core's, those that time what the window shows alone.
TEST_JOBS ?= $(shell nproc)

.PHONY: all deps configure build test test-main san-build test-san test-package test-install package fuzz demo run benches bench clean

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUALDASH_WERROR=ON $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD)

# The sanitizer build compiles at idle priority while the release build's
# tests run (scripts/run-tests), then its own tests run while the package is
# made and checked, at idle priority too. The benchmarks: make benches.
test: build demo
	scripts/run-tests

test-main: build
	cd $(BUILD) && ctest --output-on-failure -j$(TEST_JOBS)

# The Debian package of the build: dualdash_VERSION_ARCH.deb in $(BUILD).
package: build
	cd $(BUILD) && cpack -G DEB

# The package as a user gets it: lintian, the desktop entry and metainfo
# validated, the programs run from an unpacked copy.
test-package: package demo
	scripts/check-package $(BUILD)/dualdash_*.deb $(BUILD)/demo/card/DCIM/100MEDIA/A60514081500_0001.MOV

# The package installed by apt into a clean Debian 12 root, with only what it
# depends on, and used there: dashtrack reads a demo recording, the player
# plays it on Xvfb in English and in German. As root; the root is cached.
test-install: package demo
	scripts/test-install $(BUILD)/dualdash_*.deb $(BUILD)/demo/card/DCIM/100MEDIA/A60514081500_0001.MOV

# The core again under AddressSanitizer and UndefinedBehaviorSanitizer (clang),
# with each fuzz target run briefly from its seeds. The tests' recordings are
# written by the release build's mkrec: under the sanitizers it is slow.
san-build: build
	CC=clang CXX=clang++ cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
	  -DDUALDASH_WERROR=ON -DDUALDASH_SANITIZE=ON -DDUALDASH_CORE_ONLY=ON -DDUALDASH_FUZZ=ON \
	  -DDUALDASH_FUZZ_SECONDS=$(FUZZ_SECONDS) -DDUALDASH_TEST_MKREC=$(abspath $(BUILD))/tools/mkrec
	cmake --build $(SAN_BUILD)

test-san: san-build
	cd $(SAN_BUILD) && ctest --output-on-failure -j$(TEST_JOBS)

fuzz: deps
	$(MAKE) test-san FUZZ_SECONDS=600

demo: build
	[ -d $(BUILD)/demo/import ] || $(BUILD)/tools/mkrec demo $(BUILD)/demo > /dev/null

# The player on the demo recordings: the memory card's folder and the folder
# of every recording kind.
run: demo
	$(BUILD)/app/dualdash $(BUILD)/demo/card/DCIM/100MEDIA $(BUILD)/demo/import

# Every benchmark built (they are not part of `make build`), the track's run.
benches: build
	cmake --build $(BUILD) --target benches

bench: benches
	$(BUILD)/bench/track_bench

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
