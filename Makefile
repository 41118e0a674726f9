# The two commands of the README: `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
PACKAGE_DIR ?= build-package
FUZZ_SECONDS ?= 30
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Tests that run at the same time: most of the suite waits on a virtual display, a
# spawned program or a timer, so one more than the cores keeps them busy. Tests that
# use several cores themselves say so (PROCESSORS), and ctest counts them.
TEST_JOBS ?= $(shell echo $$(( $$(nproc) + 1 )))
# Compiled through ccache where it is installed (tools/deps.sh test installs it), so a
# second run, and the Debian package's build of the same sources, compile only what changed.
LAUNCHER = $$(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
STAGE = bash tools/stage.sh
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
	@$(STAGE) "the test tools installed" bash tools/deps.sh test

# The program alone: its folder $(BUILD)/tallybird, without the tests.
build: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) $(WERROR_FLAGS) $(LAUNCHER) -DTALLYBIRD_TESTS=OFF >/dev/null
	@cmake --build $(BUILD)

# The same build folder with the tests and benchmarks.
build-tests: deps-test
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) $(WERROR_FLAGS) $(LAUNCHER) -DTALLYBIRD_TESTS=ON >/dev/null
	@$(STAGE) "the ordinary build ($(BUILD))" cmake --build $(BUILD)

run: build
	@bash tools/run.sh $(BUILD)/tallybird

# The format check, the whole suite in the ordinary build and again built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then every fuzz target for
# FUZZ_SECONDS each. Stops at the first failure.
test: format-check test-build test-asan fuzz

format-check: deps-test
	@$(STAGE) "the format check" bash tools/format.sh check

# The suite includes the checks of the Debian package, which it builds in
# $(BUILD)/package. Independent tests run side by side; the longest start first.
test-build: build-tests
	@echo "== the whole suite, ordinary build ($(BUILD)), $(TEST_JOBS) at a time"
	@$(STAGE) "the whole suite, ordinary build" ctest --test-dir $(BUILD) -j $(TEST_JOBS) --output-on-failure

# g++ with -fsanitize=address,undefined; any report fails the test that caused it.
test-asan: deps-test
	@echo "== the whole suite, sanitized build ($(ASAN_BUILD)), $(TEST_JOBS) at a time"
	@cmake -S . -B $(ASAN_BUILD) -G Ninja $(CMAKE_FLAGS) $(LAUNCHER) -DTALLYBIRD_SANITIZE=ON >/dev/null
	@$(STAGE) "the sanitized build ($(ASAN_BUILD))" cmake --build $(ASAN_BUILD)
	@$(STAGE) "the whole suite, sanitized build" ctest --test-dir $(ASAN_BUILD) -j $(TEST_JOBS) --output-on-failure

# libFuzzer needs clang.
fuzz: deps-test
	@echo "== fuzzing the file readers, $(FUZZ_SECONDS) s each ($(FUZZ_BUILD)), one a core at a time"
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja $(CMAKE_FLAGS) $(LAUNCHER) -DCMAKE_CXX_COMPILER=clang++-14 -DTALLYBIRD_FUZZ=ON >/dev/null
	@$(STAGE) "the fuzz build ($(FUZZ_BUILD))" cmake --build $(FUZZ_BUILD)
	@$(STAGE) "fuzzing" bash tools/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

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
# long the start and the opening of a drill screen take (in the process, and the whole
# process to its mapped window against a bare MDI window), what the journal of answers
# adds to Check Answer and to opening the Progress screen, and how long a click on a
# number takes to be heard, beside paplay started directly.
bench: build-tests
	@$(BUILD)/bench/tallybird_bench_reading
	@$(BUILD)/bench/tallybird_bench_startup
	@xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD)/bench/tallybird_bench_startprocess \
	  $(BUILD)/bench/tallybird_bench_floor 21 $(BUILD)/tallybird
	@$(BUILD)/bench/tallybird_bench_progress
	@bash bench/classroomserver.sh
	@bash bench/classview.sh $(BUILD)
	@bash bench/clicktosound.sh $(BUILD)/tallybird

# How well a speech recogniser understands each speech engine's spoken numbers
# (several minutes: festival is slow).
bench-voices: build-tests
	@sh bench/voices.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(PACKAGE_DIR)
