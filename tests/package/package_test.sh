#!/usr/bin/env bash
# The Debian package as a user meets it: lintian finds no error or warning; it recommends what
# opens the help page and translates Qt's own dialogs; apt installs it; both
# programs run from PATH; the desktop entry, the AppStream metadata and both manual pages are in
# place and valid; the window opens through the desktop entry's command and keeps its state in the
# user's configuration folder, never in a system folder; a purge leaves none of the package's files.
# Everything after lintian installs into this system: it runs only as root (as CI runs) and
# refuses when orvel is installed already.
# Usage: package_test.sh PATH_TO_DEB
set -euo pipefail
deb=$(realpath "${1:?usage: package_test.sh PATH_TO_DEB}")

work=$(mktemp -d)
pids=()
installed=false
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  # Leaves the machine as it was, also when a check failed.
  $installed && DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 purge -y -q orvel >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
step() { echo "-- $*"; }

step "lintian"
# Warnings fail too: one that is right to keep gets an override with its reason.
lintian --fail-on error,warning --display-info "$deb"
version=$(dpkg-deb -f "$deb" Version)

step "recommended packages"
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in xdg-utils qt6-translations-l10n; do
  [[ ", $recommends," == *", $package,"* ]] || fail "Recommends lacks $package: '$recommends'"
done
if [ "$(id -u)" -ne 0 ]; then
  echo "-- not root: the package is not installed here; CI installs it"
  exit 0
fi
if dpkg-query -W -f='${Status}' orvel 2>/dev/null | grep -q "install ok installed"; then
  echo "package_test.sh: orvel is installed already; remove it first" >&2
  exit 1
fi

step "install"
installed=true
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install"; }
mapfile -t files < <(dpkg -L orvel | while read -r path; do [ -d "$path" ] || echo "$path"; done)

step "programs from PATH"
[ "$(command -v orvel-eval)" = /usr/bin/orvel-eval ] || fail "orvel-eval is not /usr/bin/orvel-eval"
[ "$(orvel-eval --version)" = "orvel-eval $version" ] || fail "orvel-eval --version: $(orvel-eval --version)"
[ "$(orvel-eval 2+2)" = 4 ] || fail "orvel-eval 2+2: $(orvel-eval 2+2)"
[ "$(DISPLAY='' orvel --version)" = "orvel $version" ] || fail "orvel --version"

step "desktop entry, metadata, icon and manual pages"
entry=/usr/share/applications/orvel.desktop
desktop-file-validate "$entry"
appstreamcli validate --no-net /usr/share/metainfo/org.example.orvel.metainfo.xml
[ -f /usr/share/icons/hicolor/48x48/apps/orvel.png ] || fail "no 48x48 icon"
for page in orvel orvel-eval; do
  [ "$(man -w "$page")" = "/usr/share/man/man1/$page.1.gz" ] || fail "manual page $page: $(man -w "$page" 2>&1)"
  text=$(MANWIDTH=80 man -P cat "$page" 2>"$work/man.log")
  if [ -s "$work/man.log" ]; then fail "manual page $page warns: $(cat "$work/man.log")"; fi
  for section in SYNOPSIS OPTIONS "EXIT STATUS" FILES EXAMPLES; do
    grep -q "^$section" <<<"$text" || fail "manual page $page lacks $section"
  done
done

step "the window through the desktop entry, as root, with a fresh home"
command=$(sed -n 's/^Exec=//p' "$entry")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
mkdir -m 700 "$work/home" "$work/runtime"
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 30 display <"$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
# A session bus of its own: on the caller's bus a running Orvel would take the start over.
mkfifo "$work/bus"
dbus-daemon --session --nofork --address="unix:path=$work/bus-socket" --print-address=3 3>"$work/bus" \
  >"$work/bus.log" 2>&1 &
pids+=($!)
read -r -t 30 bus <"$work/bus" || fail "the session bus did not start: $(cat "$work/bus.log")"
(
  cd "$work/home"
  unset XDG_CONFIG_HOME QT_QPA_PLATFORM WAYLAND_DISPLAY
  export DISPLAY=:$display HOME=$work/home XDG_RUNTIME_DIR=$work/runtime DBUS_SESSION_BUS_ADDRESS=$bus
  # The command as a launcher runs it: split into words, looked up in PATH.
  read -r -a words <<<"$command"
  exec "${words[@]}"
) >"$work/orvel.log" 2>&1 &
orvel_pid=$!
pids+=("$orvel_pid")
window=
for _ in $(seq 300); do
  kill -0 "$orvel_pid" 2>/dev/null || fail "orvel ended: $(cat "$work/orvel.log")"
  # The shell above execs the program, so the window is this process's.
  window=$(DISPLAY=:$display xdotool search --all --onlyvisible --pid "$orvel_pid" --name '^Orvel$' 2>/dev/null |
    head -n 1 || true)
  if [ -n "$window" ]; then break; fi
  sleep 0.1
done
[ -n "$window" ] || fail "no Orvel window"
class=$(DISPLAY=:$display xprop -id "$window" WM_CLASS)
[[ $class == *", \"$wm_class\"" ]] || fail "StartupWMClass=$wm_class does not match $class"
# Ending the program saves its state, as closing the window does.
kill -TERM "$orvel_pid"
for _ in $(seq 300); do
  kill -0 "$orvel_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$orvel_pid" 2>/dev/null && fail "orvel did not end within 30 s of SIGTERM"
wait "$orvel_pid" || fail "orvel did not end cleanly"
[ -f "$work/home/.config/orvel/dataclc.dat" ] || fail "no state file in the configuration folder"
strays=$(find / -maxdepth 1 -name dataclc.dat; find /usr /etc /opt -xdev -name dataclc.dat)
[ -z "$strays" ] || fail "state file in a system folder: $strays"

step "purge"
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 purge -y -q orvel >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get purge"; }
installed=false
for path in "${files[@]}"; do
  if [ -e "$path" ] || [ -L "$path" ]; then fail "left after purge: $path"; fi
done
[ ! -e /usr/share/doc/orvel ] || fail "left after purge: /usr/share/doc/orvel"
echo "-- the package installs, works and purges cleanly"
