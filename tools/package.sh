#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree, so that
# dpkg-buildpackage, which writes beside and inside the tree it builds, leaves the
# working tree untouched.
#   package.sh FOLDER   leaves FOLDER/tallybird_<version>_<arch>.deb and prints its path
# FOLDER/source/ keeps the copy and its build folder between runs, so a second run
# rebuilds only what changed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
copy="$out/source/tallybird"

# The changelog's version and the project's must agree.
project_version=$(sed -nE 's/^project\(Tallybird VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt")
package_version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
if [[ "${package_version%-*}" != "$project_version" ]]; then
  echo "debian/changelog is at $package_version, but the project at $project_version: add a changelog entry" >&2
  exit 1
fi

# A fresh copy of the sources with their own times, beside the kept build folder:
# files deleted from the tree vanish from the copy, unchanged ones are not rebuilt.
mkdir -p "$copy"
find "$copy" -mindepth 1 -maxdepth 1 ! -name 'obj-*' -exec rm -rf {} +
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$root" && git ls-files -z --cached --others --exclude-standard) |
    tar -C "$root" --null -T - -cf - | tar -C "$copy" -xf -
else
  tar -C "$root" --exclude='./build*' --exclude=./.git --exclude=__pycache__ --exclude='*.pyc' -cf - . | tar -C "$copy" -xf -
fi

# dh_auto_* give the build a HOME of their own: name the compiler cache explicitly.
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$copy"
  CCACHE_DIR=$(ccache -k cache_dir)
  export CCACHE_DIR
fi
rm -f "$out"/source/*.deb
# On every core: without it debhelper builds one step at a time.
(cd "$copy" && dpkg-buildpackage --build=binary --no-pre-clean --no-sign --jobs-try="$(nproc)") >"$out/build.log" 2>&1 || {
  tail -n 15 "$out/build.log" >&2
  echo "dpkg-buildpackage failed; the whole log is $out/build.log" >&2
  exit 1
}
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb="tallybird_${package_version}_${arch}.deb"
mv "$out/source/$deb" "$out/$deb"
echo "$out/$deb"
