#!/usr/bin/env bash
# Starts the built program under a virtual X server and saves a screenshot of
# its working area (the window's top-left 1025x705 pixels).
# Usage: scripts/screenshot.sh [program] [output.png]
# With SHOT_EXPERIMENT=1 it first sets P-32 to 0,1000 T and runs a 10 s
# measurement, as a class would.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prog="${1:-$root/build/betaspektrometer}"
out="${2:-$root/build/screenshot.png}"
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$0" 2>/dev/null & pid=$!
  geo=""
  for i in $(seq 100); do
    geo="$(xwininfo -name "Magnetfeldspektrometer für Betastrahlung" 2>/dev/null)" && break
    sleep 0.1
  done
  sleep "${SHOT_DELAY:-1.5}"
  x="$(printf "%s\n" "$geo" | awk "/Absolute upper-left X/ {print \$4}")"
  y="$(printf "%s\n" "$geo" | awk "/Absolute upper-left Y/ {print \$4}")"
  if [ "${SHOT_EXPERIMENT:-0}" = 1 ]; then
    xdotool mousemove $((x + 715)) $((y + 305)) click 1   # the thumb: focus, no move
    xdotool key --repeat 98 --delay 5 Next                # 20 -> 1000
    xdotool mousemove $((x + 783)) $((y + 88)) click 1
    sleep 10.8
    xdotool mousemove $((x + 1100)) $((y + 400))
  fi
  import -window root -crop "1025x705+${x:-0}+${y:-0}" +repage "$1"
  kill $pid; wait $pid 2>/dev/null || true
' "$prog" "$out"
echo "$out"
