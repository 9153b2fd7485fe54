#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the release build, the Debian package
# (installed and purged again when run as root), the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the Windows build under Wine, and each fuzz target for a bounded time.
# ORVEL_FUZZ_SECONDS sets the time per fuzz target (default 60; 0 skips fuzzing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" tests

echo "== release build and tests"
"$root/scripts/build.sh" --preset release
(cd "$root" && ctest --preset release)

echo "== Debian package"
# The build's progress goes on to the log as it comes (tee to the inherited standard error, which
# reopening /dev/stderr would truncate when the log is a file); the last line is the package's path.
deb=$("$root/scripts/package.sh" | tee >(cat >&2) | tail -n 1)
bash "$root/tests/package/package_test.sh" "$deb"

echo "== sanitizer build and tests (ASan + UBSan)"
"$root/scripts/build.sh" --preset asan
(cd "$root" && ctest --preset asan)

echo "== Windows: the window, orvel-eval and the installer cross-built, tests under Wine"
ORVEL_LINUX_EVAL="$root/build/bin/orvel-eval" "$root/scripts/build-windows.sh" "$root/build-windows"

if [ -x "$root/fuzz/run.sh" ] && [ "${ORVEL_FUZZ_SECONDS:-60}" != 0 ]; then
  echo "== fuzzing"
  "$root/fuzz/run.sh" "${ORVEL_FUZZ_SECONDS:-60}"
fi
