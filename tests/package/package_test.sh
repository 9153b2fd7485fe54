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
wait_seconds=30

source "$(dirname "$0")/../harness/session.sh"
begin_session
step() { echo "-- $*"; }
# Leaves the machine as it was, also when a check failed.
purge() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 purge -y -q orvel >"$work/apt.log" 2>&1; }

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
teardown_steps+=(purge)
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
# The command as a launcher runs it, split into words and looked up in PATH, from the home folder
# and with no XDG_CONFIG_HOME, so that the program finds its configuration folder by itself.
launch_entry() {
  local words
  cd "$HOME"
  unset XDG_CONFIG_HOME
  read -r -a words <<<"$1"
  exec "${words[@]}"
}
# A session bus of its own: on the caller's bus a running Orvel would take the start over.
start_session_bus
start_xvfb_with_openbox
orvel_command=(launch_entry "$command")
start_orvel
class=$(xprop -id "$window" WM_CLASS)
[[ $class == *", \"$wm_class\"" ]] || fail "StartupWMClass=$wm_class does not match $class"
# Ending the program saves its state, as closing the window does.
kill -TERM "$orvel_pid"
expect_exit_after SIGTERM
[ -f "$work/home/.config/orvel/dataclc.dat" ] || fail "no state file in the configuration folder"
strays=$(find / -maxdepth 1 -name dataclc.dat; find /usr /etc /opt -xdev -name dataclc.dat)
[ -z "$strays" ] || fail "state file in a system folder: $strays"

step "purge"
purge || { cat "$work/apt.log"; fail "apt-get purge"; }
teardown_steps=()
for path in "${files[@]}"; do
  if [ -e "$path" ] || [ -L "$path" ]; then fail "left after purge: $path"; fi
done
[ ! -e /usr/share/doc/orvel ] || fail "left after purge: /usr/share/doc/orvel"
echo "-- the package installs, works and purges cleanly"
