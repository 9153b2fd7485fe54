#!/usr/bin/env bash
# Installs what is missing, builds the release programs for installation (state file in the
# user's configuration folder) and makes the Debian package orvel_<version>_<arch>.deb.
# The last line printed is the package file's path.
# Usage: scripts/package.sh [BUILD_DIR]   (default: build-package; an existing one is reused)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$(realpath -m "${1:-$root/build-package}")
"$root/scripts/install-deps.sh" package
# Debian's hardening flags (fortified functions, read-only relocations bound at start); the build
# type sets the optimisation and the package is stripped, so neither -O2 nor -g is wanted.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
# The package preset; from the source folder, so that the file names built into the programs start
# at it.
cd "$root"
cmake --preset package -B "$dir" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
rm -f "$dir"/orvel_*.deb
(cd "$dir" && cpack -G DEB)
packages=("$dir"/orvel_*.deb)
[ -f "${packages[0]}" ] || { echo "package.sh: cpack made no package in $dir" >&2; exit 1; }
echo "${packages[0]}"
