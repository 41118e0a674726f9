#!/usr/bin/env bash
# Runs one stage of make test and says how long it took, whether it passed or not.
#   stage.sh TITLE COMMAND [ARGUMENTS...]
set -uo pipefail
title=$1
shift
start=$(date +%s)
"$@"
status=$?
seconds=$(($(date +%s) - start))
if [[ $status -eq 0 ]]; then
  echo "== $title: $seconds s"
else
  echo "== $title: FAILED (status $status) after $seconds s"
fi
exit $status
