#!/usr/bin/env bash
# Runs one end-to-end test module in a D-Bus session of its own, on a virtual X
# display that Xvfb picks, with Qt's accessibility bridge switched on.
# usage: run.sh MODULE   (TALLYBIRD_PROGRAM_DIR names the built program folder)
set -euo pipefail
cd "$(dirname "$0")"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export PYTHONDONTWRITEBYTECODE=1

# The session's accessibility bus listens at $XDG_RUNTIME_DIR/at-spi/bus (~/.cache/at-spi/bus
# without one): the same path for every session of the user. A session started beside this
# one (ctest -j, another checkout) would take that path over, and one shutting down deletes
# it, so the programs this test starts later would join a bus it does not read, or none. A
# runtime folder of this run's own keeps its bus private. It is exported to the session only,
# so that this script can tell the run's processes by it afterwards.
runtime=$(mktemp -d -t tallybird-e2e-run.XXXXXX)

# Processes of this run: every one started in the session carries its runtime folder.
run_processes() {
  grep -lzxF "XDG_RUNTIME_DIR=$runtime" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true
}

# The bus launcher, the registry and their bus end on their own once the session ends; wait
# for them, and end what is left, so that no run leaves a process behind.
end_run() {
  local left tries=100
  while left=$(run_processes) && [ -n "$left" ] && [ $tries -gt 0 ]; do
    sleep 0.1
    tries=$((tries - 1))
  done
  if [ -n "$left" ]; then
    echo "run.sh: ending what the run left behind:" >&2
    ps -o pid=,args= -p "$(echo $left | tr ' ' ',')" >&2 || true
    kill -TERM $left 2>/dev/null || true
    sleep 1
    left=$(run_processes)
    [ -z "$left" ] || kill -KILL $left 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap end_run EXIT

# Any -W keeps unittest from replacing the warning filters with its own, which would
# show the deprecation warnings of pyatspi; GObject introspection warns on import.
XDG_RUNTIME_DIR=$runtime dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
  /usr/bin/python3 -W ignore::ImportWarning -m unittest -v "$1"
