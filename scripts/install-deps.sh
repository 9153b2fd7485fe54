#!/usr/bin/env bash
# Installs what building, running and testing Orvel needs on Debian 12, and any further packages
# named as arguments; skips what is there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libedit-dev
  clang libclang-rt-14-dev
  xvfb xdotool openbox xclip x11-utils
  bc hyperfine libxcb1-dev
  dpkg-dev file lintian desktop-file-utils appstream man-db
  # The window under GNOME's and KDE's Wayland compositors, and on the accessibility bus.
  mutter kwin-wayland xwayland qt6-wayland x11-apps wmctrl dbus at-spi2-core python3-pyatspi
  # The Orca screen reader, speaking through speech-dispatcher's silent module and libao.
  orca speech-dispatcher speech-dispatcher-audio-plugins
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# Package lists fetched within the hour are fresh enough.
if ! find /var/lib/apt/lists -maxdepth 1 -name '*_Packages*' -mmin -60 2>/dev/null | grep -q .; then
  $sudo apt-get update
fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
