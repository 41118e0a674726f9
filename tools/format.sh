#!/usr/bin/env bash
# The C++ sources against the committed .clang-format.
#   format.sh check   fails, listing the files, when a source differs from its formatted form
#   format.sh fix     formats every source in place
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-check}
formatter=${CLANG_FORMAT:-clang-format-14}

mapfile -t files < <(find src tests assets bench -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)

case "$mode" in
fix)
  "$formatter" -i "${files[@]}"
  ;;
check)
  if ! "$formatter" --dry-run -Werror "${files[@]}" 2>/tmp/format-check.$$; then
    echo "These files differ from .clang-format (run 'make format'):"
    grep -oE '^[^:]+:[0-9]+:[0-9]+: error' /tmp/format-check.$$ | cut -d: -f1 | sort -u | sed 's/^/  /'
    rm -f /tmp/format-check.$$
    exit 1
  fi
  rm -f /tmp/format-check.$$
  echo "format: ${#files[@]} files match .clang-format"
  ;;
*)
  echo "usage: $0 check|fix" >&2
  exit 2
  ;;
esac
