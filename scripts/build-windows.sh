#!/usr/bin/env bash
# Cross-builds Orvel for Windows with MinGW-w64: the calculator window orvel.exe (plain Win32),
# orvel-eval.exe, their tests, and the installer; runs the tests under Wine, the installer's too,
# and the window once on an X server with a window manager, at normal and at double density.
# A second run reuses the build folder. The installer's path is the last line printed.
# Usage: [ORVEL_LINUX_EVAL=path/to/orvel-eval] scripts/build-windows.sh [BUILD_DIR]
# (default folder: build-windows)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/wine_environment.sh"
run_without_address_randomization "$0" "$@"
dir=$(mkdir -p "${1:-$root/build-windows}" && cd "${1:-$root/build-windows}" && pwd)
"$root/scripts/install-deps.sh" windows

toolchain=$root/cmake/mingw-w64-x86_64.cmake
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
jobs=$(nproc)

# Wine in a prefix of its own, without a display until a test starts one; one server for the
# whole run (also when CTest lists the tests).
use_wine_prefix "$dir/wine-prefix"
unset DISPLAY WAYLAND_DISPLAY
trap stop_wine_server EXIT
start_wine_server
# Windows without a display: Wine's null display driver. Without it every window a process
# creates, even COM's hidden one, fails, and such a process ends at its start without a word.
# The server takes it at its next start.
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
link_east_asian_font
start_wine_server

# GoogleTest from Debian's sources, built once for the Windows target.
gtest=$dir/googletest
if [ ! -f "$gtest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest/install" "${launcher[@]}" >/dev/null
  cmake --build "$gtest/build" --parallel "$jobs" >/dev/null
  cmake --install "$gtest/build" >/dev/null
fi

# The portable program and every test (the windows preset, in this run's folder).
cd "$root"
cmake --preset windows -B "$dir/core" -DCMAKE_PREFIX_PATH="$gtest/install" "${launcher[@]}" >/dev/null
cmake --build "$dir/core" --parallel "$jobs"
# A test that hangs fails after ten minutes instead of holding the run.
ctest --test-dir "$dir/core" --output-on-failure --parallel "$jobs" --timeout 600

# The installed program keeps its state in %APPDATA%\Orvel only; the installer carries it (the
# installer preset).
cmake --preset installer -B "$dir/installed" "${launcher[@]}" >/dev/null
cmake --build "$dir/installed" --parallel "$jobs" --target installer
installer=$(echo "$dir"/installed/orvel-*-setup.exe)
"$root/tests/win32/installer_test.sh" "$installer" "$dir/core/bin/orvel_installed_tests.exe"

# The window on an X server: the window manager's "above" state, and screenshots at 96 and 192
# dots per inch.
"$root/tests/win32/x11_window_test.sh" "$dir/core/bin/orvel.exe" "$dir/x11"
# A restored window shows whole on a smaller screen and at twice the density.
for case in small-screen double-dpi; do
  "$root/tests/win32/x11_restored_place_test.sh" "$dir/core/bin/orvel.exe" "$dir/x11-place" "$case"
done
# The window and its About box dark and light as AppsUseLightTheme says, with pictures.
"$root/tests/win32/x11_colour_scheme_test.sh" "$dir/core/bin/orvel.exe" "$dir/x11-colours"

# The window in every language of the catalogues, in English, and in a language without a
# catalogue, each under a Wine server started with that LANG.
"$root/tests/win32/translated_window_test.sh" "$dir/core/bin/orvel_translated_window_tests.exe" "$dir/languages"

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
echo "$installer"
