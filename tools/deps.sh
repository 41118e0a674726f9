#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, only those
# that are missing. Quiet when everything is there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins
  fonts-liberation2
  # The build's speech engine and the tool that trims its files; the build falls
  # back to espeak-ng only where flite cannot be installed.
  flite sox
  pulseaudio-utils alsa-utils
  # Tests and benchmarks only, not the build: the speech recogniser that checks
  # the voices, the sound server the click-to-sound benchmark plays through, and
  # the other two speech engines the voice benchmark compares.
  pocketsphinx pocketsphinx-en-us
  pulseaudio
  espeak-ng festival festvox-us-slt-hts
  xvfb xauth xdotool imagemagick
  dbus dbus-x11 at-spi2-core python3-pyatspi
  clang-14 libclang-rt-14-dev
  g++-mingw-w64-x86-64
  clang-format-14
  libbenchmark-dev hyperfine
)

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
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
