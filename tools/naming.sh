#!/usr/bin/env bash
# The naming rule of .clang-tidy over every C++ source the build compiles.
#   naming.sh BUILD   BUILD is a built tree: its compile_commands.json names the
#                     sources and their flags, and the tests include moc's output,
#                     which only the build makes.
# Lists every name that breaks the rule and fails; quiet apart from a count otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
tidy=${CLANG_TIDY:-clang-tidy-14}

mapfile -t files < <(python3 - "$build/compile_commands.json" "$root" <<'PY'
import json, os, sys
commands, root = sys.argv[1], sys.argv[2]
own = tuple(os.path.join(root, area) + os.sep for area in ("src", "tests", "assets", "bench"))
files = {os.path.normpath(os.path.join(c["directory"], c["file"])) for c in json.load(open(commands))}
print("\n".join(sorted(f for f in files if f.startswith(own))))
PY
)
[[ ${#files[@]} -gt 0 ]] || { echo "no project sources in $build/compile_commands.json"; exit 1; }

out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "$(nproc)" "$tidy" -p "$build" --quiet >"$out" 2>&1 || status=$?
if [[ $status -ne 0 ]]; then
  grep -E ': (warning|error): ' "$out" | sort -u || cat "$out"
  echo "naming: the names above break the rule of .clang-tidy"
  exit 1
fi
echo "naming: ${#files[@]} sources follow .clang-tidy"
