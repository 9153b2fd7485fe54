# shellcheck shell=bash
# Sourced after session.sh by the runs of the Windows build under Wine: Wine in a prefix kept
# between runs (so that it is made once), whose server the teardown stops.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine_environment.sh"

# Wine in the prefix $1 for the rest of the run, its server stopped before the run's processes.
use_session_wine_prefix() {
  use_wine_prefix "$1"
  teardown_steps+=(stop_wine_server)
}

# The program $1 (a Windows build's orvel.exe) under Wine's X11 driver: the session's folder, the
# prefix $2, Xvfb (its screen $3 large, e.g. 800x600; default 1280x1024) with openbox;
# start_orvel starts the copy. stop_wine_server stops the prefix's server sooner, as a changed
# registry setting needs.
begin_wine_x11_session() {
  program=$1
  begin_session
  use_session_wine_prefix "$2"
  orvel_command=(wine "$program_copy")
  start_xvfb_with_openbox "${3:-}"
  wineboot </dev/null >/dev/null 2>&1
}
