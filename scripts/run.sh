#!/usr/bin/env bash
# Installs what is missing, builds and starts the calculator.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --preset release
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting orvel-eval instead; type an expression per line, Ctrl-D ends." >&2
  exec "$root/build/bin/orvel-eval"
fi
exec "$root/build/bin/orvel" "$@"
