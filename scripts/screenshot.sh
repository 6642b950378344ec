#!/usr/bin/env bash
# Starts the built program under a virtual X server and saves a screenshot.
# Usage: scripts/screenshot.sh [program] [output.png] [xdotool commands...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prog="${1:-$root/build/betaspektrometer}"
out="${2:-$root/build/screenshot.png}"
shift $(( $# > 2 ? 2 : $# ))
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$0" & pid=$!
  sleep "${SHOT_DELAY:-2}"
  import -window root "$1"
  kill $pid; wait $pid 2>/dev/null || true
' "$prog" "$out"
echo "$out"
