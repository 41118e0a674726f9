# The two commands of the README: `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
PACKAGE_DIR ?= build-package
FUZZ_SECONDS ?= 30
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# CI treats every warning of the ordinary build as an error.
ifeq ($(CI),true)
WERROR_FLAGS := -DTALLYBIRD_WERROR=ON
endif

.PHONY: all deps deps-test build build-tests run test format format-check test-build test-asan fuzz package \
        screenshot bench bench-voices clean
# The stages of `make test` run one after the other, even under make -j.
.NOTPARALLEL:

all: build

# What building and running need; `deps-test` adds the tools of the tests, the
# benchmarks and the package.
deps:
	@bash tools/deps.sh run

deps-test:
	@bash tools/deps.sh test

# The program alone: its folder $(BUILD)/tallybird, without the tests.
build: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) $(WERROR_FLAGS) -DTALLYBIRD_TESTS=OFF >/dev/null
	@cmake --build $(BUILD)

# The same build folder with the tests and benchmarks.
build-tests: deps-test
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) $(WERROR_FLAGS) -DTALLYBIRD_TESTS=ON >/dev/null
	@cmake --build $(BUILD)

run: build
	@bash tools/run.sh $(BUILD)/tallybird

# The format check, the whole suite in the ordinary build and again built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then every fuzz target for
# FUZZ_SECONDS each. Stops at the first failure.
test: format-check test-build test-asan fuzz

format-check: deps-test
	@bash tools/format.sh check

# The suite includes the checks of the Debian package, which it builds in
# $(BUILD)/package.
test-build: build-tests
	@echo "== the whole suite, ordinary build ($(BUILD))"
	@cd $(BUILD) && ctest --output-on-failure

# g++ with -fsanitize=address,undefined; any report fails the test that caused it.
test-asan: deps-test
	@echo "== the whole suite, sanitized build ($(ASAN_BUILD))"
	@cmake -S . -B $(ASAN_BUILD) -G Ninja $(CMAKE_FLAGS) -DTALLYBIRD_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD)
	@cd $(ASAN_BUILD) && ctest --output-on-failure

# libFuzzer needs clang.
fuzz: deps-test
	@echo "== fuzzing the file readers, $(FUZZ_SECONDS) s each ($(FUZZ_BUILD))"
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja $(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER=clang++-14 -DTALLYBIRD_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD)
	@bash tools/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

format: deps-test
	@bash tools/format.sh fix

# The Debian package tallybird_<version>_<arch>.deb in $(PACKAGE_DIR), built by
# debhelper from a copy of the tree.
package: deps-test
	@bash tools/package.sh $(PACKAGE_DIR)

# The software centre's screenshot, taken afresh by the end-to-end test that
# compares it with the committed one, put in place of the committed one.
screenshot: build-tests
	@cd $(BUILD) && ctest -R '^e2e_screenshot$$' >/dev/null || true
	@cp $(BUILD)/screenshots/main-window.png packaging/screenshots/main-window.png

# Measured, never asserted: reading speed of the data files up to 10 MB, how
# long the start and the opening of a drill screen take, what the journal of answers
# adds to Check Answer and to opening the Progress screen, and how long a click on a
# number takes to be heard, beside paplay started directly.
bench: build-tests
	@$(BUILD)/bench/tallybird_bench_reading
	@$(BUILD)/bench/tallybird_bench_startup
	@$(BUILD)/bench/tallybird_bench_progress
	@bash bench/clicktosound.sh $(BUILD)/tallybird

# How well a speech recogniser understands each speech engine's spoken numbers
# (several minutes: festival is slow).
bench-voices: build-tests
	@sh bench/voices.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(PACKAGE_DIR)
