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
helper="$(cd "$(dirname "$0")/../scripts" && pwd)/xvfb_window.sh"
. "$helper"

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
    . "$5"
    prog="$0" check="$1" dir="$2" wmname="$3" title="$4" wm=""
    if [ -n "$wmname" ]; then
      openbox --sm-disable >"$dir/wm.txt" 2>&1 & wm=$!
      wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
      beta_wait 60 "the window manager" wm_running || exit 1
    fi
    "$prog" 2>"$dir/stderr.txt" & pid=$!
    trap "kill $pid $wm 2>/dev/null || true" EXIT
    # Each step waits for what it needs, with a deadline: a sanitizer build
    # on a busy machine may take seconds for what usually takes a moment.
    beta_wait 120 "the window \"$title\"" beta_window_shown "$title" || exit 1
    maximised() {
      local state
      # By id: xprop -name does not find a title with an umlaut.
      state="$(xprop -id "$(xwininfo -name "$title" | awk "/Window id:/ {print \$4}")" _NET_WM_STATE 2>/dev/null)"
      [[ "$state" == *_NET_WM_STATE_MAXIMIZED_VERT* && "$state" == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
    }
    if [ -n "$wm" ]; then beta_wait 60 "the window manager to maximise the window" maximised || exit 1; fi
    field() { printf "%s\n" "$geo" | awk -v k="$1" "index(\$0, k) {print \$NF}"; }
    # The checks are retried on fresh screenshots until they pass: the
    # window may still be drawing. The layout check reads the geometry
    # anew each time, in case the window was still being placed.
    out=""
    layout_passes() {
      geo="$(xwininfo -name "$title" | grep -E "Absolute|Width|Height")"
      x="$(field "Absolute upper-left X:")" y="$(field "Absolute upper-left Y:")"
      w="$(field "Width:")" h="$(field "Height:")"
      import -window root "$dir/start.png" && out="$("$check" layout "$dir/start.png" "$x" "$y" "$w" "$h")"
    }
    passes() {
      local shot="$1"; shift
      import -window root "$shot" && out="$("$check" "$@")"
    }
    rc=0
    beta_wait 60 "the form drawn to fill its window" layout_passes || rc=1
    echo "window ${w}x${h}+${x}+${y}"
    printf "%s\n" "$out" | grep -vE "^(start|thumb) "
    [ "$rc" -eq 0 ] || exit 1
    read -r sx sy < <(printf "%s\n" "$out" | awk "/^start / {print \$2, \$3}")
    read -r tx ty < <(printf "%s\n" "$out" | awk "/^thumb / {print \$2, \$3}")

    xdotool mousemove "$sx" "$sy" click 1
    beta_wait 60 "the progress bar after a click on Start" \
      passes "$dir/running.png" started "$dir/start.png" "$dir/running.png" "$x" "$y" "$w" "$h" || rc=1
    printf "%s\n" "$out"

    step=$(( w / 200 > 4 ? w / 200 : 4 ))
    xdotool mousemove "$tx" "$ty" mousedown 1
    for i in $(seq 20); do xdotool mousemove_relative -- "$step" 0; sleep 0.03; done
    xdotool mouseup 1
    beta_wait 60 "the thumb and the picture to move after a drag" \
      passes "$dir/dragged.png" dragged "$dir/running.png" "$dir/dragged.png" "$x" "$y" "$w" "$h" || rc=1
    printf "%s\n" "$out"
    exit $rc
  ' "$prog" "$check" "$dir" "$wm" "$title" "$helper"
  ) || failed=1
done
[ "$failed" -eq 0 ] && echo "all screens passed" || echo "FAIL: see above"
[ "$failed" -eq 0 ]
