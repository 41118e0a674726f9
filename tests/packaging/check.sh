#!/usr/bin/env bash
# Checks of an installation and of the Debian package, by the desktop's and Debian's own tools.
#   check.sh install BUILD TREE   installs BUILD into the fresh folder TREE and checks what lies where
#   check.sh desktop TREE         desktop-file-validate on the installed desktop entry
#   check.sh appstream TREE       appstreamcli, pedantic and offline, on the metainfo and the whole tree
#   check.sh package FOLDER       builds the Debian package into FOLDER (tools/package.sh)
#   check.sh lintian FOLDER       lintian on FOLDER's package: any tag not overridden fails
# A missing tool skips the check (exit 77), but fails it under CI=true.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
app_id=org.example.tallybird

require() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null && continue
    echo "$tool is missing: tools/deps.sh test installs it"
    [[ "${CI:-}" == true ]] && exit 1
    exit 77
  done
}
fail() {
  echo "FAILED: $*"
  exit 1
}

# The output of appstreamcli holds one line per issue, "E:", "W:", "I:" or "P:" first.
appstream() {
  local out
  out=$(appstreamcli "$@" 2>&1) || true
  echo "appstreamcli $*"
  echo "$out"
  ! grep -qE '^[EWIP]: ' <<<"$out" || fail "appstreamcli reports the issues above"
  grep -q 'Validation was successful' <<<"$out" || fail "appstreamcli did not report a successful validation"
}

case "$1" in
install)
  require identify
  build=$2 tree=$3
  rm -rf "$tree"
  cmake --install "$build" --prefix "$tree" >/dev/null
  share="$tree/share/tallybird"
  [[ -x "$tree/bin/tallybird" ]] || fail "no executable bin/tallybird"
  [[ -x "$share/tallybird-play" ]] || fail "no executable player script share/tallybird/tallybird-play"
  for name in license.txt license.{de,es,fr,it,nl,pl,pt_BR}.txt numbers.dat gsmile.bmp bsmile.bmp black.bmp blue.bmp brown.bmp green.bmp orange.bmp \
    white.bmp yellow.bmp red.bmp soundok.wav $(seq -f '%g.wav' 0 100); do
    [[ -s "$share/$name" ]] || fail "share/tallybird/$name is missing or empty"
  done
  # The voices of the numbers in the other languages, one folder per language code.
  for code in fr de es pt_BR it nl pl; do
    for n in $(seq 0 100); do
      [[ -s "$share/$code/$n.wav" ]] || fail "share/tallybird/$code/$n.wav is missing or empty"
    done
  done
  # The installation's own first files, whatever a learner did in the build's program folder.
  [[ "$(cat "$share/agree.dat")" == $'no\r' ]] || fail "share/tallybird/agree.dat does not hold \"no\""
  # The XP choice, which plays through the installation's player script wherever it lies.
  [[ "$(cat "$share/version.dat")" == $'c:\\program files\\windows media player\\wmplayer.exe \r\n 2 \r' ]] ||
    fail "share/tallybird/version.dat does not hold the XP choice: $(cat -A "$share/version.dat")"
  for size in 48 64 128 256; do
    icon="$tree/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [[ -f "$icon" ]] || fail "no icon at ${size} pixels"
    [[ "$(identify -format '%m %wx%h' "$icon")" == "PNG ${size}x${size}" ]] || fail "$icon is not a ${size}-pixel PNG"
  done
  [[ -f "$tree/share/man/man1/tallybird.1" ]] || fail "no manual page"
  # Started from the menu, the working folder is the installation's, where the program's
  # own pictures lie; a picture in the user's home never replaces them.
  entry="$tree/share/applications/$app_id.desktop"
  [[ "$(sed -n 's/^Path=//p' "$entry")" == "$tree/share/tallybird" ]] ||
    fail "the desktop entry's working folder is \"$(sed -n 's/^Path=//p' "$entry")\", not the installation's"
  # A taskbar matches a window to the entry, and so to its icon, by the window's class.
  [[ "$(sed -n 's/^StartupWMClass=//p' "$entry")" == tallybird ]] ||
    fail "the desktop entry does not name the window class tallybird"
  echo "installed into $tree: executable, installation files, 101 voices in each of 8 languages, pictures, player script, icons"
  ;;
desktop)
  require desktop-file-validate
  entry="$2/share/applications/$app_id.desktop"
  [[ -f "$entry" ]] || fail "no desktop entry at $entry"
  # Hints too: they do not change its exit status.
  out=$(desktop-file-validate "$entry" 2>&1) || true
  [[ -z "$out" ]] || fail "desktop-file-validate reports: $out"
  echo "desktop-file-validate $entry: no problem"
  ;;
appstream)
  require appstreamcli
  metainfo="$2/share/metainfo/$app_id.metainfo.xml"
  [[ -f "$metainfo" ]] || fail "no metainfo at $metainfo"
  appstream validate --no-net --pedantic "$metainfo"
  # Its newest release is the project's version.
  project_version=$(sed -nE 's/^project\(Tallybird VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt")
  release=$(grep -oE '<release version="[^"]+"' "$metainfo" | head -n 1 | cut -d'"' -f2)
  [[ "$release" == "$project_version" ]] ||
    fail "the metainfo's newest release is \"$release\", but the project is at $project_version: add a release"
  # The tree: the metainfo with the desktop entry it names as its launchable.
  appstream validate-tree --no-net --pedantic "$2"
  ;;
package)
  require dpkg-buildpackage dh
  bash "$root/tools/package.sh" "$2"
  ;;
lintian)
  require lintian
  shopt -s nullglob
  debs=("$2"/tallybird_*.deb)
  [[ ${#debs[@]} -eq 1 ]] || fail "expected one package in $2, found ${#debs[@]}"
  echo "lintian --pedantic --display-info ${debs[0]}"
  status=0
  out=$(lintian --pedantic --display-info --fail-on error,warning,info,pedantic "${debs[0]}" 2>&1) || status=$?
  grep -v '^running with root privileges' <<<"$out" || true
  [[ $status -eq 0 ]] || fail "lintian reports the tags above (status $status)"
  echo "lintian: no tag apart from the overridden ones"
  ;;
*)
  echo "usage: $0 install|desktop|appstream|package|lintian ..." >&2
  exit 2
  ;;
esac
