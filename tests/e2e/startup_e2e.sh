#!/usr/bin/env bash
# Starts the real program from a copy of its folder on a virtual display and checks
# which window a person sees, and how the process ends.
# usage: startup_e2e.sh PROGRAM-FOLDER   (run under xvfb-run -a)
set -uo pipefail
source_folder="$1"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
failures=0
checks=0

fresh_folder() {
  rm -rf "$work/p" && cp -r "$source_folder" "$work/p"
}
# Waits up to 20 s for a window whose title matches the pattern; prints its id.
wait_window() {
  local pattern="$1" id
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}
check() {  # check NAME CONDITION-STATUS
  checks=$((checks + 1))
  if [[ "$2" -eq 0 ]]; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}

# 1. A fresh installation shows the agreement.
fresh_folder
(cd "$work/p" && exec ./tallybird) & pid=$!
wait_window '^License$' >/dev/null; check "flag \"no\" shows a window titled License" $?
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null

# 2. After acceptance the main window comes straight up.
fresh_folder
printf 'yes\r\n' > "$work/p/agree.dat"
(cd "$work/p" && exec ./tallybird) & pid=$!
wait_window '^Tallybird - \[Welcome\]$' >/dev/null; check "flag \"yes\" shows the main window, its title naming the maximised welcome screen" $?
kill -0 "$pid" 2>/dev/null; check "the program is still running" $?
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null

# 3. A name file that is too short: a message box, then exit status 1.
fresh_folder
printf 'yes\r\n' > "$work/p/agree.dat"
head -n 50 "$source_folder/numbers.dat" > "$work/p/numbers.dat"
(cd "$work/p" && exec ./tallybird) & pid=$!
box=$(wait_window '^Tallybird$'); check "a too-short numbers.dat shows a message box" $?
if [[ -n "${box:-}" ]]; then
  xdotool windowfocus --sync "$box" 2>/dev/null
  xdotool key --clearmodifiers Return
fi
status=124
for _ in $(seq 1 50); do
  if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; status=$?; break; fi
  sleep 0.2
done
[[ "$status" -eq 1 ]]; check "once answered, the program exits with status 1 (got $status)" $?
cmp -s <(head -n 50 "$source_folder/numbers.dat") "$work/p/numbers.dat"; check "the short file is left as it was" $?

echo "$((checks - failures)) passed, $failures failed"
[[ "$failures" -eq 0 ]]
