#!/usr/bin/env bash
# Installs on Debian 12 what the named purposes need, skipping what is there. Each script asks for
# the purposes it serves, so that running the calculator does not bring in the test desktops.
# Usage: scripts/install-deps.sh PURPOSE...
#   build    building and running orvel and orvel-eval (scripts/run.sh)
#   tests    the test programs and the real-window tests under Xvfb, GNOME's and KDE's
#            compositors and the accessibility bus (scripts/test.sh)
#   package  the Debian package and its checks (scripts/package.sh)
#   windows  the MinGW-w64 cross-build and Wine (scripts/build-windows.sh)
#   fuzz     the libFuzzer targets (fuzz/run.sh)
#   bench    the benchmark scripts in bench/
set -euo pipefail

# The packages of one purpose.
packages_of() {
  local build=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins qt6-wayland
    libgl-dev libxcb1-dev libedit-dev)
  # The windows' texts in every language show in a font that has their glyphs: Chinese, Japanese
  # and Korean in WenQuanYi Micro Hei (5 MB, where Noto CJK takes 90), Arabic and Hebrew in DejaVu.
  local scripts=(fonts-wqy-microhei fonts-dejavu-core)
  case $1 in
  build) echo "${build[@]}" ;;
  tests)
    # clang builds the sanitizer stage.
    echo "${build[@]}" "${scripts[@]}" qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev \
      xvfb xdotool openbox xclip x11-utils x11-xserver-utils x11-apps wmctrl dbus at-spi2-core python3-pyatspi imagemagick \
      mutter kwin-wayland xwayland \
      orca speech-dispatcher speech-dispatcher-audio-plugins
    ;;
  package) echo "${build[@]}" dpkg-dev file lintian desktop-file-utils appstream man-db ;;
  # GoogleTest's sources, which the script builds for Windows; the installer; the icons made from
  # the shared pictures; the window's run on an X server.
  windows)
    echo cmake ninja-build googletest g++-mingw-w64-x86-64-posix mingw-w64 wine64 wine \
      nsis icoutils imagemagick xvfb openbox xdotool x11-utils "${scripts[@]}"
    ;;
  fuzz) echo cmake ninja-build clang libclang-rt-14-dev ;;
  bench) echo "${build[@]}" xvfb openbox x11-utils xdotool dbus bc hyperfine ;;
  *) return 1 ;;
  esac
}

(($#)) || { echo "usage: $0 build|tests|package|windows|fuzz|bench..." >&2; exit 2; }
packages=()
for purpose in "$@"; do
  list=$(packages_of "$purpose") || { echo "$0: unknown purpose '$purpose'" >&2; exit 2; }
  read -ra names <<<"$list"
  packages+=("${names[@]}")
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# Package lists fetched within the hour are fresh enough.
if ! find /var/lib/apt/lists -maxdepth 1 -name '*_Packages*' -mmin -60 2>/dev/null | grep -q .; then
  $sudo apt-get update
fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
