#!/usr/bin/env bash
# Checks of the project's own tools and tree.
#   check.sh format    tools/format.sh with a formatter that is missing, that fails, and that finds a difference
#   check.sh bytecode  no Python bytecode is tracked, and the places it would appear are ignored
# A check that cannot run here skips (exit 77), but fails under CI=true.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

fail() {
  echo "FAILED: $*"
  exit 1
}
cannot_run() {
  echo "$*"
  [[ "${CI:-}" == true ]] && exit 1
  exit 77
}

case "$1" in
format)
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  mkdir "$scratch/tmp"
  # A stand-in formatter: notes where its error output goes, says $FAKE_SAYS on it and
  # ends with $FAKE_STATUS.
  cat >"$scratch/formatter" <<'SCRIPT'
#!/bin/sh
readlink "/proc/$$/fd/2" >"$FAKE_NOTE"
printf '%s\n' "$FAKE_SAYS" >&2
exit "$FAKE_STATUS"
SCRIPT
  chmod +x "$scratch/formatter"
  # run NAME FORMATTER SAYS STATUS: tools/format.sh check's output in $out, its status in $status
  run() {
    local name=$1
    rm -f "$scratch/note"
    status=0
    out=$(TMPDIR="$scratch/tmp" CLANG_FORMAT=$2 FAKE_SAYS=$3 FAKE_STATUS=$4 FAKE_NOTE="$scratch/note" \
      bash "$root/tools/format.sh" check 2>&1) || status=$?
    echo "== $name: status $status"
    echo "$out"
    [[ $status -ne 0 ]] || fail "$name: the check passed"
    [[ -z "$(ls -A "$scratch/tmp")" ]] || fail "$name: left behind in TMPDIR: $(ls -A "$scratch/tmp")"
    if [[ -f "$scratch/note" ]]; then
      [[ "$(cat "$scratch/note")" == "$scratch/tmp/"* ]] ||
        fail "$name: the formatter's errors went to $(cat "$scratch/note"), not to a file made in TMPDIR"
    fi
  }

  run "missing formatter" "$scratch/no-such-formatter" "" 0
  grep -qF "$scratch/no-such-formatter" <<<"$out" || fail "the missing formatter is not named"
  ! grep -q "differ" <<<"$out" || fail "a missing formatter was reported as a difference"

  run "failing formatter" "$scratch/formatter" "formatter: Invalid value for BasedOnStyle" 1
  grep -qF "formatter: Invalid value for BasedOnStyle" <<<"$out" || fail "the formatter's own error is not shown"
  ! grep -q "differ" <<<"$out" || fail "a failing formatter was reported as a difference"

  run "a file differs" "$scratch/formatter" "$root/src/app/main.cpp:3:1: error: code should be clang-formatted" 1
  grep -q "These files differ" <<<"$out" || fail "a difference was not reported as one"
  grep -qxF "  $root/src/app/main.cpp" <<<"$out" || fail "the differing file is not listed"
  echo "format.sh: tool errors shown as they are, differences listed, nothing left in TMPDIR"
  ;;
bytecode)
  git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1 || cannot_run "not a git work tree: nothing to check"
  tracked=$(git -C "$root" ls-files -- '*.pyc' '*/__pycache__/*')
  [[ -z "$tracked" ]] || fail "Python bytecode is tracked: $tracked"
  for path in bench/__pycache__/clicktosound.cpython-311.pyc tests/e2e/__pycache__/tallybird_e2e.cpython-311.pyc \
    tools/module.pyc; do
    git -C "$root" check-ignore -q --no-index "$path" || fail "$path would not be ignored"
  done
  echo "no Python bytecode tracked, and it is ignored"
  ;;
*)
  echo "usage: $0 format|bytecode" >&2
  exit 2
  ;;
esac
