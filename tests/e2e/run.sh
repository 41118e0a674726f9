#!/usr/bin/env bash
# Runs one end-to-end test module in a D-Bus session of its own, on a virtual X
# display that Xvfb picks, with Qt's accessibility bridge switched on.
# usage: run.sh MODULE   (TALLYBIRD_PROGRAM_DIR names the built program folder)
set -euo pipefail
cd "$(dirname "$0")"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export PYTHONDONTWRITEBYTECODE=1
# Any -W keeps unittest from replacing the warning filters with its own, which would
# show the deprecation warnings of pyatspi; GObject introspection warns on import.
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/python3 -W ignore::ImportWarning -m unittest -v "$1"
