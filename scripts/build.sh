#!/usr/bin/env bash
# Configures and builds one variant of the project into a folder of its own: a preset of
# CMakePresets.json (release, asan, fuzz), or any folder with any cmake options. Further options
# go to cmake either way, e.g. -DCMAKE_CXX_COMPILER_LAUNCHER=ccache.
# Usage: scripts/build.sh --preset NAME [cmake options...]
#        scripts/build.sh BUILD_DIR [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "$1" = --preset ]; then
  preset=$2
  shift 2
  cd "$root"
  cmake --preset "$preset" "$@" >/dev/null
  cmake --build --preset "$preset" --parallel "$(nproc)"
  exit
fi
dir=$1
shift
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$root" -B "$dir" "${generator[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
