#!/usr/bin/env bash
# Starts the real program under a virtual X server, takes a screenshot and
# checks it. Also checks that without any display, and with a display that is
# set but cannot be reached, the program says so in one line and exits with
# code 2, instead of crashing.
# Usage: e2e_window.sh PROGRAM CHECKER OUTPUT.png
set -euo pipefail
prog="$1" check="$2" out="$3"
# German, whatever the machine's language: the screenshot is checked against it.
export LANGUAGE=de
helper="$(cd "$(dirname "$0")/../scripts" && pwd)/xvfb_window.sh"
. "$helper"

# no_display_case DESCRIPTION ENV-ARGS...: one line on stderr, exit code 2.
no_display_case() {
  local what="$1" msg rc
  shift
  set +e
  msg="$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$prog" 2>&1)"
  rc=$?
  set -e
  if [ "$rc" -ne 2 ] || [ "$(printf '%s\n' "$msg" | wc -l)" -ne 1 ]; then
    echo "FAIL: $what: exit $rc, output:"; printf '%s\n' "$msg"; exit 1
  fi
  echo "$what: exit $rc: $msg"
}
no_display_case "without a display" -u DISPLAY
# A display number nobody serves: a stale DISPLAY or a closed X server.
unused=""
for n in $(seq 150 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then unused=$n; break; fi
done
no_display_case "with an unreachable display :$unused" DISPLAY=":$unused" XAUTHORITY=/dev/null

beta_xvfb_run bash -c '
  prog="$0" check="$1" out="$2" helper="$3"
  . "$helper"
  log="$(mktemp)"
  if ! beta_start_window "$log" "$prog"; then
    echo "FAIL: the window did not appear"; beta_show_log "$log"; exit 1
  fi
  # Without a window manager the window keeps the form'"'"'s 1:1 size: the
  # checks below see the form at scale 1, pixel for pixel.
  if [ "${beta_w}x${beta_h}" != 1025x705 ]; then
    echo "FAIL: window ${beta_w}x${beta_h}, expected 1025x705"; beta_show_log "$log"; kill "$beta_pid"; exit 1
  fi
  # Screenshots until one passes: the window may still be drawing.
  shot_passes() { import -window root "$out" && "$check" "$out" "$beta_x" "$beta_y" >"$out.txt"; }
  rc=0
  beta_wait 60 "a screenshot of the drawn form that passes the checks" shot_passes || rc=1
  cat "$out.txt"
  kill "$beta_pid"; wait "$beta_pid" 2>/dev/null || true
  [ "$rc" -eq 0 ] || { beta_show_log "$log"; exit 1; }
' "$prog" "$check" "$out" "$helper"
