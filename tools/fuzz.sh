#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time and prints its figures.
# Fails when a target finds a crash, a sanitizer report, a broken promise or an
# input that hangs. usage: fuzz.sh FUZZ-BUILD-DIR SECONDS-PER-TARGET
set -uo pipefail
build=$(cd "$1" && pwd)
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
fuzzer=$build/tests/fuzz/tallybird_fuzz
hang_seconds=10

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp

mapfile -t targets < <(TALLYBIRD_FUZZ_LIST=1 "$fuzzer")
if [[ ${#targets[@]} -eq 0 ]]; then
  echo "fuzz: $fuzzer lists no target" >&2
  exit 1
fi

# One target per core at a time: each still fuzzes for its full SECONDS, and the table
# keeps the order of the targets.
jobs=${FUZZ_JOBS:-$(nproc)}
fuzz_one() {
  local name=$1 seeds=$2
  local corpus=$build/fuzz-corpus/$name findings=$build/fuzz-findings/$name log=$build/fuzz-logs/$name.log
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  local inputs=("$corpus" "$root/tests/fuzz/corpus/$seeds")
  [[ -d "$root/tests/fuzz/findings/$name" ]] && inputs+=("$root/tests/fuzz/findings/$name")
  TALLYBIRD_FUZZ_TARGET=$name "$fuzzer" -max_total_time="$seconds" -timeout="$hang_seconds" -rss_limit_mb=2048 \
    -print_final_stats=1 -dict="$root/tests/fuzz/fields.dict" -artifact_prefix="$findings/" "${inputs[@]}" \
    >"$log" 2>&1
  echo $? >"$log.status"
}

running=0
for line in "${targets[@]}"; do
  read -r name seeds <<<"$line"
  rm -f "$build/fuzz-logs/$name.log.status"
  fuzz_one "$name" "$seeds" &
  running=$((running + 1))
  if [[ $running -ge $jobs ]]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

passed=0
failed=0
printf '%-12s %10s %9s %6s %7s %7s  %s\n' target runs "exec/s" cov features corpus result
for line in "${targets[@]}"; do
  read -r name seeds <<<"$line"
  findings=$build/fuzz-findings/$name
  log=$build/fuzz-logs/$name.log
  status=$(cat "$log.status" 2>/dev/null || echo 1)

  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  features=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  units=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
  if [[ $status -eq 0 ]]; then
    result=ok
    passed=$((passed + 1))
  else
    result="FAILED (exit $status)"
    failed=$((failed + 1))
  fi
  printf '%-12s %10s %9s %6s %7s %7s  %s\n' "$name" "${runs:-?}" "${speed:-?}" "${cov:-?}" "${features:-?}" \
    "${units:-?}" "$result"
  if [[ $status -ne 0 ]]; then
    echo "---- $log (last 40 lines)"
    tail -n 40 "$log"
    echo "---- the input that failed is in $findings/; put it under tests/fuzz/findings/$name/ with a name"
    echo "     that says what it shows, so the unit tests replay it."
  fi
done
echo "fuzz: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
