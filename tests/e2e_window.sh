#!/usr/bin/env bash
# Starts the real program under a virtual X server, takes a screenshot and
# checks it. Also checks that without any display the program says so in one
# line and fails, instead of crashing.
# Usage: e2e_window.sh PROGRAM CHECKER OUTPUT.png
set -euo pipefail
prog="$1" check="$2" out="$3"
# German, whatever the machine's language: the screenshot is checked against it.
export LANGUAGE=de

set +e
msg="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prog" 2>&1)"
rc=$?
set -e
if [ "$rc" -eq 0 ] || [ "$(printf '%s\n' "$msg" | wc -l)" -ne 1 ]; then
  echo "FAIL: without a display: exit $rc, output:"; printf '%s\n' "$msg"; exit 1
fi
echo "without a display: exit $rc: $msg"
# The same line in English, translated before the application exists.
msg="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=en "$prog" 2>&1 || true)"
if [[ "$msg" != "No display found"* ]]; then
  echo "FAIL: without a display in English: $msg"; exit 1
fi

env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  prog="$0" check="$1" out="$2"
  "$prog" 2>/dev/null & pid=$!
  geo=""
  for i in $(seq 100); do
    geo="$(xwininfo -name "Magnetfeldspektrometer für Betastrahlung" 2>/dev/null)" && break
    sleep 0.1
  done
  sleep 1.5
  x="$(printf "%s\n" "$geo" | awk "/Absolute upper-left X/ {print \$4}")"
  y="$(printf "%s\n" "$geo" | awk "/Absolute upper-left Y/ {print \$4}")"
  size="$(printf "%s\n" "$geo" | awk "/Width:/ {w=\$2} /Height:/ {h=\$2} END {print w \"x\" h}")"
  import -window root "$out"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  if [ -z "$x" ]; then echo "FAIL: the window did not appear"; exit 1; fi
  # Without a window manager the window keeps the form'"'"'s 1:1 size: the
  # checks below see the form at scale 1, pixel for pixel.
  if [ "$size" != 1025x705 ]; then echo "FAIL: window $size, expected 1025x705"; exit 1; fi
  "$check" "$out" "$x" "$y"
' "$prog" "$check" "$out"
