#!/usr/bin/env bash
# Runs clicktosound.py in a D-Bus session of its own, on a virtual X display, with
# Qt's accessibility bridge on, as the end-to-end tests run.
# usage: clicktosound.sh PROGRAM-FOLDER [RUNS [CODE]]   (CODE: also play CODE/7.wav, e.g. fr)
set -euo pipefail
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export PYTHONDONTWRITEBYTECODE=1
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
    /usr/bin/python3 -W ignore::ImportWarning -W ignore::DeprecationWarning "$(dirname "$0")/clicktosound.py" "$@"
