#!/usr/bin/env bash
# Starts the built program from its own folder, or says how to when there is no display.
set -euo pipefail
folder="$1"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "There is no display to show Tallybird on (DISPLAY and WAYLAND_DISPLAY are unset)."
  echo "To run it on a virtual display:  xvfb-run -a make run"
  exit 1
fi
cd "$folder"
exec ./tallybird
