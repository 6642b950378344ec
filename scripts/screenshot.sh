#!/usr/bin/env bash
# Starts the built program under a virtual X server and saves a screenshot of
# its working area (the window's top-left 1025x705 pixels).
# Usage: scripts/screenshot.sh [program] [output.png]
# With SHOT_EXPERIMENT=1 it first sets P-32 to 0,1000 T and runs a 10 s
# measurement, as a class would. SHOT_LANG=de or en chooses the language
# (--lang); without it the system's decides.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prog="${1:-$root/build/betaspektrometer}"
out="${2:-$root/build/screenshot.png}"
. "$root/scripts/xvfb_window.sh"
beta_xvfb_run bash -c '
  . "$2"
  log="$(mktemp)"
  args=()
  if [ -n "${SHOT_LANG:-}" ]; then args=(--lang "$SHOT_LANG"); fi
  if [ "${SHOT_LANG:-}" = en ]; then beta_window_title="Magnetic spectrometer for beta radiation"; fi
  if ! beta_start_window "$log" "$0" "${args[@]}"; then
    echo "The window did not appear." >&2; beta_show_log "$log" >&2; exit 1
  fi
  x="$beta_x" y="$beta_y"
  sleep "${SHOT_DELAY:-1.5}"
  if [ "${SHOT_EXPERIMENT:-0}" = 1 ]; then
    xdotool mousemove $((x + 715)) $((y + 305)) click 1   # the thumb: focus, no move
    xdotool key --repeat 98 --delay 5 Next                # 20 -> 1000
    xdotool mousemove $((x + 783)) $((y + 88)) click 1
    sleep 10.8
    xdotool mousemove $((x + 1100)) $((y + 400))
  fi
  import -window root -crop "1025x705+${x}+${y}" +repage "$1"
  kill "$beta_pid"; wait "$beta_pid" 2>/dev/null || true
  rm -f "$log"
' "$prog" "$out" "$root/scripts/xvfb_window.sh"
echo "$out"
