#!/usr/bin/env bash
# Installs the Debian packages that are missing, only those. Quiet when everything is there.
#   deps.sh run    what building and running the program need (make run)
#   deps.sh test   that, and what the tests, the benchmarks and the package need (make test)
set -euo pipefail

run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins
  # The journal of answers: Qt SQL's SQLite driver, loaded as a plugin.
  libqt6sql6-sqlite
  # A classroom's answers on the school's PostgreSQL server, where one is configured.
  libqt6sql6-psql
  # Qt Linguist's lupdate and lrelease for the translations, and Qt's own translated
  # dialog buttons.
  qt6-l10n-tools qt6-translations-l10n
  fonts-liberation2
  # ICU's rules spell the numbers in the other languages when the program is built.
  libicu-dev
  # The build's speech engine and the tool that trims its files; the build falls
  # back to espeak-ng only where flite cannot be installed.
  flite sox
  # The voices of the numbers in French, German, Spanish and Italian (SVOX Pico,
  # Apache-2.0; in Debian's non-free component, added below); espeak-ng speaks the
  # numbers in Brazilian Portuguese, Dutch and Polish.
  libttspico-utils espeak-ng
  # The players the program's own player script tries.
  pulseaudio-utils alsa-utils
)

test_packages=(
  # The speech recogniser that checks the voices, the sound server the
  # click-to-sound benchmark plays through, and the other two speech engines the
  # voice benchmark compares.
  pocketsphinx pocketsphinx-en-us
  # The acoustic comparison of each language's voice reading digits and words.
  python3-numpy python3-scipy
  pulseaudio
  festival festvox-us-slt-hts
  # Real windows on a virtual display, driven through the accessibility tree.
  xvfb xauth xdotool imagemagick x11-utils
  dbus dbus-x11 at-spi2-core python3-pyatspi
  # The screen reader whose speech the accessibility test reads from its debug log.
  orca
  # Sanitizers and fuzzing, the Windows cross-compile check, the format and naming checks.
  clang-14 libclang-rt-14-dev
  g++-mingw-w64-x86-64
  clang-format-14 clang-tidy-14
  libbenchmark-dev hyperfine
  # The whole-process start-up benchmark watches the display for the mapped window.
  libxcb1-dev
  # The throwaway PostgreSQL cluster of the classroom's tests.
  postgresql-15 postgresql-client-15
  # The system calls of a data file's replacement, watched by its test.
  strace
  # The Debian package and the checks of it and of the desktop files; the compiler
  # cache that lets a second build of the same sources compile only what changed.
  debhelper dpkg-dev lintian desktop-file-utils appstream ccache
)

case "${1:-}" in
run) packages=("${run_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
*)
  echo "usage: $0 run|test" >&2
  exit 2
  ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Run as root or install sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
# SVOX Pico is in Debian's non-free component (its voice data ships without source),
# which a fresh machine may not use: add it in a sources file of its own, never by
# editing the machine's own sources, and say so.
nonfree_sources=/etc/apt/sources.list.d/tallybird-non-free.sources
if [[ " ${missing[*]} " == *" libttspico-utils "* && ! -e $nonfree_sources ]] &&
  ! apt-cache policy libttspico-utils 2>/dev/null | grep -q 'Candidate: [0-9]'; then
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  echo "Adding Debian's non-free component ($nonfree_sources) for the SVOX Pico voices of the numbers"
  printf '%s\n' "# Added by Tallybird's tools/deps.sh: SVOX Pico (libttspico-utils) for the voices of the numbers." \
    "Types: deb" "URIs: http://deb.debian.org/debian" "Suites: $codename $codename-updates" \
    "Components: non-free" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
    $sudo tee "$nonfree_sources" >/dev/null
fi
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
