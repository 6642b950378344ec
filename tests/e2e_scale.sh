#!/usr/bin/env bash
# The real program under a virtual X server with a window manager (openbox),
# which maximises it as the program asks, on screens from a netbook's to a
# 4K projector's and at a scale factor of 2. On each: the checker reads the
# window geometry and a screenshot (the form fills the window, every control
# on the screen, captions whole), then a click on "Start" must start the
# progress bar and a drag of the slider's thumb must move it and redraw the
# paths. Without a window manager ("bare") nothing maximises the window: it
# must still open inside the screen, at QT_SCALE_FACTOR=1.5 too. ":en" runs
# it in English (LANGUAGE=en), whose captions must fit as well.
# Screenshots are kept in WORKDIR/<screen>.
# Usage: e2e_scale.sh PROGRAM CHECKER WORKDIR
set -euo pipefail
prog="$1" check="$2" work="$3"
mkdir -p "$work"
. "$(cd "$(dirname "$0")/../scripts" && pwd)/xvfb_window.sh"

failed=0
for config in 1024x600 1366x768 1920x1080 3840x2160 1920x1080@2 1920x1080@1.5:bare 1024x600:bare 1024x600:en \
              1920x1080@2:en; do
  wm=openbox lang=de title="Magnetfeldspektrometer für Betastrahlung"
  if [[ "$config" == *:en ]]; then lang=en title="Magnetic spectrometer for beta radiation"; fi
  size="${config%:en}"
  if [[ "$size" == *:bare ]]; then wm=""; fi
  size="${size%:bare}" factor=""
  if [[ "$size" == *@* ]]; then factor="${size#*@}" size="${size%@*}"; fi
  dir="$work/$config"
  mkdir -p "$dir"
  echo "== screen $size${factor:+, QT_SCALE_FACTOR=$factor}$([ -n "$wm" ] || echo ", no window manager"), language $lang"
  (
  if [ -n "$factor" ]; then export QT_SCALE_FACTOR="$factor"; fi
  export LANGUAGE="$lang"
  BETA_XVFB_SCREEN="${size}x24" beta_xvfb_run bash -c '
    prog="$0" check="$1" dir="$2" wmname="$3" title="$4" wm=""
    if [ -n "$wmname" ]; then
      openbox --sm-disable >"$dir/wm.txt" 2>&1 & wm=$!
      for i in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
      done
    fi
    "$prog" 2>"$dir/stderr.txt" & pid=$!
    trap "kill $pid $wm 2>/dev/null || true" EXIT
    # A sanitizer build under load may take long to show its window.
    for i in $(seq 600); do xwininfo -name "$title" >/dev/null 2>&1 && break; sleep 0.1; done
    # Until the window manager has placed it: the same geometry twice.
    geo="" last=""
    for i in $(seq 30); do
      sleep 0.5
      geo="$(xwininfo -name "$title" | grep -E "Absolute|Width|Height")"
      [ "$geo" = "$last" ] && break
      last="$geo"
    done
    sleep 1
    field() { printf "%s\n" "$geo" | awk -v k="$1" "index(\$0, k) {print \$NF}"; }
    x="$(field "Absolute upper-left X:")" y="$(field "Absolute upper-left Y:")"
    w="$(field "Width:")" h="$(field "Height:")"
    echo "window ${w}x${h}+${x}+${y}"
    # Each check is retried on fresh screenshots for a while: a slow build
    # (the sanitizers) may still be drawing.
    retry() {
      local shot="$1"; shift
      for attempt in $(seq 12); do
        import -window root "$shot"
        if out="$("$check" "$@")"; then printf "%s\n" "$out"; return 0; fi
        sleep 0.5
      done
      printf "%s\n" "$out"
      return 1
    }
    rc=0
    out="$(retry "$dir/start.png" layout "$dir/start.png" "$x" "$y" "$w" "$h")" || rc=1
    printf "%s\n" "$out" | grep -vE "^(start|thumb) "
    read -r sx sy < <(printf "%s\n" "$out" | awk "/^start / {print \$2, \$3}")
    read -r tx ty < <(printf "%s\n" "$out" | awk "/^thumb / {print \$2, \$3}")

    xdotool mousemove "$sx" "$sy" click 1
    sleep 1
    retry "$dir/running.png" started "$dir/start.png" "$dir/running.png" "$x" "$y" "$w" "$h" || rc=1

    step=$(( w / 200 > 4 ? w / 200 : 4 ))
    xdotool mousemove "$tx" "$ty" mousedown 1
    for i in $(seq 20); do xdotool mousemove_relative -- "$step" 0; sleep 0.03; done
    xdotool mouseup 1
    sleep 1
    retry "$dir/dragged.png" dragged "$dir/running.png" "$dir/dragged.png" "$x" "$y" "$w" "$h" || rc=1
    exit $rc
  ' "$prog" "$check" "$dir" "$wm" "$title"
  ) || failed=1
done
[ "$failed" -eq 0 ] && echo "all screens passed" || echo "FAIL: see above"
[ "$failed" -eq 0 ]
