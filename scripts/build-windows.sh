#!/usr/bin/env bash
# Cross-builds the toolkit-free core (engine, state file, orvel-eval) and its tests as Windows
# programs with MinGW-w64 and runs the tests under Wine. A second run reuses the build folder.
# Usage: [ORVEL_LINUX_EVAL=path/to/orvel-eval] scripts/build-windows.sh [BUILD_DIR]
# (default folder: build-windows)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$(mkdir -p "${1:-$root/build-windows}" && cd "${1:-$root/build-windows}" && pwd)
"$root/scripts/install-deps.sh" windows

toolchain=$root/cmake/mingw-w64-x86_64.cmake
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
jobs=$(nproc)

# Wine in a prefix of its own, without a display, and without asking to install Mono or Gecko.
export WINEPREFIX=$dir/wine-prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# One Wine server and its system processes for the whole run, started here with their output
# going nowhere: each test program then starts in a fraction of a second (CMake gives test
# discovery five seconds), and no lingering helper keeps CMake's or CTest's pipes open.
mkdir -p "$WINEPREFIX"
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot </dev/null >/dev/null 2>&1

# GoogleTest from Debian's sources, built once for the Windows target.
gtest=$dir/googletest
if [ ! -f "$gtest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$gtest/build" "${generator[@]}" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest/install" "${launcher[@]}" >/dev/null
  cmake --build "$gtest/build" --parallel "$jobs" >/dev/null
  cmake --install "$gtest/build" >/dev/null
fi

cmake -S "$root" -B "$dir/core" "${generator[@]}" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_PREFIX_PATH="$gtest/install" -DCMAKE_BUILD_TYPE=Release \
  -DORVEL_GUI=OFF -DORVEL_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$dir/core" --parallel "$jobs"
# Under load a Wine process now and then ends at start, before the test program prints a line; a
# second run tells that apart from a test that fails.
ctest --test-dir "$dir/core" --output-on-failure --parallel "$jobs" --repeat until-pass:2

# Given a Linux build of orvel-eval, both must answer the fuzzing corpus byte for byte alike:
# output, warnings and exit status, under several settings.
if [ -n "${ORVEL_LINUX_EVAL:-}" ]; then
  input=$dir/corpus-lines.txt
  cat "$root"/fuzz/corpus/expression/* >"$input"
  for options in "" "--angles=degrees --format=hex" "--round=3 --format=exponent" "--round=0 --format=octal"; do
    linux=$("$ORVEL_LINUX_EVAL" $options <"$input" 2>&1; echo "exit $?")
    windows=$(wine "$dir/core/bin/orvel-eval.exe" $options <"$input" 2>&1; echo "exit $?")
    if [ "$linux" != "$windows" ]; then
      echo "orvel-eval.exe answers differently from $ORVEL_LINUX_EVAL with options '$options'" >&2
      exit 1
    fi
  done
  echo "orvel-eval.exe and the Linux build answer the corpus alike"
fi
