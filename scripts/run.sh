#!/usr/bin/env bash
# Installs what building and running the calculator needs, builds only orvel and orvel-eval (the
# build preset "run", into the same folder as the tests) and starts the calculator.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" build
"$root/scripts/build.sh" --preset run
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting orvel-eval instead; type an expression per line, Ctrl-D ends." >&2
  exec "$root/build/bin/orvel-eval"
fi
exec "$root/build/bin/orvel" "$@"
