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
  if ! command -v "$formatter" >/dev/null; then
    echo "format: the formatter $formatter is missing: tools/deps.sh test installs it" >&2
    exit 1
  fi
  report=$(mktemp)
  trap 'rm -f "$report"' EXIT
  status=0
  "$formatter" --dry-run -Werror "${files[@]}" 2>"$report" || status=$?
  [[ $status -eq 0 ]] && {
    echo "format: ${#files[@]} files match .clang-format"
    exit 0
  }
  # A difference is reported as "FILE:LINE:COLUMN: error: ..."; anything else is the
  # formatter's own failure, shown as it said it.
  differing=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' "$report" | cut -d: -f1 | sort -u) || true
  if [[ -z "$differing" ]]; then
    echo "format: $formatter failed (status $status):" >&2
    cat "$report" >&2
    exit 1
  fi
  echo "These files differ from .clang-format (run 'make format'):"
  sed 's/^/  /' <<<"$differing"
  exit 1
  ;;
*)
  echo "usage: $0 check|fix" >&2
  exit 2
  ;;
esac
