#!/usr/bin/env bash
# Fails when a shipped translation is not up to date with the sources: lupdate would
# add a text it lacks or drop one it still holds, or a text in it is not translated.
#   check_translations.sh LUPDATE SOURCE_FOLDER TS_FILE...
set -euo pipefail
lupdate=$1
sources=$2
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copies=()
for ts in "$@"; do
  cp "$ts" "$work/"
  copies+=("$work/$(basename "$ts")")
done
"$lupdate" -silent -locations none -no-obsolete -extensions cpp,h "$sources" -ts "${copies[@]}"

status=0
for ts in "$@"; do
  copy="$work/$(basename "$ts")"
  if ! diff -u "$ts" "$copy"; then
    echo "FAIL: $(basename "$ts") is not up to date with the sources; run the update_translations target and translate" >&2
    status=1
  fi
  if grep -n -E 'type="(unfinished|obsolete|vanished)"' "$ts"; then
    echo "FAIL: $(basename "$ts") holds texts that are not translated" >&2
    status=1
  fi
done
exit $status
