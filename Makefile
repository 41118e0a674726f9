# The two commands of the README: `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# CI treats every warning of the ordinary build as an error.
ifeq ($(CI),true)
WERROR_FLAGS := -DTALLYBIRD_WERROR=ON
endif

.PHONY: all deps build run test format format-check test-build test-asan fuzz bench bench-voices clean
# The stages of `make test` run one after the other, even under make -j.
.NOTPARALLEL:

all: build

deps:
	@bash tools/deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) $(WERROR_FLAGS) >/dev/null
	@cmake --build $(BUILD)

run: build
	@bash tools/run.sh $(BUILD)/tallybird

# The format check, the whole suite in the ordinary build and again built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then every fuzz target for
# FUZZ_SECONDS each. Stops at the first failure.
test: format-check test-build test-asan fuzz

format-check: deps
	@bash tools/format.sh check

test-build: build
	@echo "== the whole suite, ordinary build ($(BUILD))"
	@cd $(BUILD) && ctest --output-on-failure

# g++ with -fsanitize=address,undefined; any report fails the test that caused it.
test-asan: deps
	@echo "== the whole suite, sanitized build ($(ASAN_BUILD))"
	@cmake -S . -B $(ASAN_BUILD) -G Ninja $(CMAKE_FLAGS) -DTALLYBIRD_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD)
	@cd $(ASAN_BUILD) && ctest --output-on-failure

# libFuzzer needs clang.
fuzz: deps
	@echo "== fuzzing the file readers, $(FUZZ_SECONDS) s each ($(FUZZ_BUILD))"
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja $(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER=clang++-14 -DTALLYBIRD_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD)
	@bash tools/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

format: deps
	@bash tools/format.sh fix

# Measured, never asserted: reading speed of the data files up to 10 MB, how
# long the start and the opening of a drill screen take, and how long a click on a
# number takes to be heard, beside paplay started directly.
bench: build
	@$(BUILD)/bench/tallybird_bench_reading
	@$(BUILD)/bench/tallybird_bench_startup
	@bash bench/clicktosound.sh $(BUILD)/tallybird

# How well a speech recogniser understands each speech engine's spoken numbers
# (several minutes: festival is slow).
bench-voices: build
	@sh bench/voices.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
