# Sourced by the scripts that start the program under a virtual X server
# (tests/e2e_window.sh, tests/e2e_session.sh, tests/install_check.sh,
# scripts/screenshot.sh, tests/web_e2e.sh, bench/web_bench.sh): they run a
# shell with beta_xvfb_run (below), which sources this file again and calls
# beta_start_window.
#
# beta_start_window LOG COMMAND [ARGS...]
#   Starts COMMAND in the background with its stdout and stderr in LOG and
#   waits until the program's window shows (BETA_WINDOW_WAIT tenths of a
#   second, default 300). Sets beta_pid, beta_wid, beta_x and beta_y (the
#   window's upper-left corner on the screen), beta_w and beta_h. Returns 1 when no window
#   showed; the program's output is then in LOG (beta_show_log prints it).
#   It looks for a window titled $beta_window_title (set it for English).
beta_window_title="Magnetfeldspektrometer für Betastrahlung"

beta_start_window() {
  local log="$1" geo="" i
  shift
  "$@" >"$log" 2>&1 &
  beta_pid=$!
  beta_wid="" beta_x="" beta_y="" beta_w="" beta_h=""
  for i in $(seq "${BETA_WINDOW_WAIT:-300}"); do
    geo="$(xwininfo -name "$beta_window_title" 2>/dev/null)" && break
    geo=""
    # Ended before its window showed: no point in waiting.
    kill -0 "$beta_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$geo" ] || geo="$(xwininfo -name "$beta_window_title" 2>/dev/null)" || geo=""
  beta_wid="$(printf '%s\n' "$geo" | awk '/Window id:/ {print $4}')"
  beta_x="$(printf '%s\n' "$geo" | awk '/Absolute upper-left X/ {print $4}')"
  beta_y="$(printf '%s\n' "$geo" | awk '/Absolute upper-left Y/ {print $4}')"
  beta_w="$(printf '%s\n' "$geo" | awk '/  Width:/ {print $2}')"
  beta_h="$(printf '%s\n' "$geo" | awk '/  Height:/ {print $2}')"
  [ -n "$beta_x" ] && [ -n "$beta_y" ]
}

# beta_wait SECONDS WHAT COMMAND [ARGS...]
#   Runs COMMAND every tenth of a second until it succeeds. After SECONDS
#   without success it says what it waited for and returns 1. Tests wait
#   for the event they need (a window shown, a page drawn, a file written)
#   this way instead of sleeping for a guessed time.
beta_wait() {
  local seconds="$1" what="$2" deadline
  shift 2
  deadline=$(( $(date +%s%N) + seconds * 1000000000 ))
  until "$@"; do
    if [ "$(date +%s%N)" -ge "$deadline" ]; then
      echo "FAIL: waited $seconds s for $what"
      return 1
    fi
    sleep 0.1
  done
}

# beta_pixel X Y: the screen's colour at X,Y as #rrggbb.
beta_pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null \
    | awk 'NR == 2 { for (i = 1; i <= NF; ++i) if ($i ~ /^#/) { print tolower(substr($i, 1, 7)); exit } }'
}

# beta_pixel_is X Y COLOUR / beta_pixel_is_not X Y COLOUR (#rrggbb)
beta_pixel_is() { [ "$(beta_pixel "$1" "$2")" = "$3" ]; }
beta_pixel_is_not() { local c; c="$(beta_pixel "$1" "$2")"; [ -n "$c" ] && [ "$c" != "$3" ]; }

# beta_window_shown TITLE / beta_window_gone TITLE: a window of that title
# is mapped on the screen, or none is.
beta_window_shown() { xwininfo -name "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }
beta_window_gone() { ! beta_window_shown "$1"; }

# beta_focus_is TITLE: the window with the keyboard focus has that title.
beta_focus_is() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]; }

# beta_ended PID: the process has ended.
beta_ended() { ! kill -0 "$1" 2>/dev/null; }

# beta_show_log LOG: the started program's output, for a failed check.
beta_show_log() {
  echo "--- output of the program ($1):"
  cat "$1" 2>/dev/null || true
  if [ -n "${beta_pid:-}" ] && ! kill -0 "$beta_pid" 2>/dev/null; then
    local rc=0
    wait "$beta_pid" 2>/dev/null || rc=$?
    echo "--- the program has ended, exit code $rc"
  fi
  echo "---"
}

# beta_xvfb_run COMMAND [ARGS...]
#   Runs COMMAND with DISPLAY and XAUTHORITY set to a new virtual X server
#   (BETA_XVFB_SCREEN, default 1280x1024x24; QT_QPA_PLATFORM unset, so the program uses it) and
#   stops the server afterwards; returns COMMAND's
#   exit code. The server picks a free display number itself (-displayfd):
#   `xvfb-run -a` chooses one before starting the server, and two runs at
#   once can both choose the same; the loser's program then starts against
#   the other's server, is refused and aborts without a window. -noreset:
#   the server would otherwise reset each time its last client leaves (each
#   xwininfo that looks for the window), and a program connecting just then
#   is refused.
beta_xvfb_run() {
  local dir display="" xpid rc=0 cookie
  dir="$(mktemp -d)"
  cookie="$(mcookie)"
  : >"$dir/server"; : >"$dir/client"
  # The server accepts every cookie in its file, whatever display it names.
  xauth -q -f "$dir/server" add :0 . "$cookie"
  mkfifo "$dir/displayfd"
  Xvfb -displayfd 3 -auth "$dir/server" -nolisten tcp -noreset -screen 0 "${BETA_XVFB_SCREEN:-1280x1024x24}" \
    3>"$dir/displayfd" >"$dir/xvfb.log" 2>&1 &
  xpid=$!
  read -r -t 60 display <"$dir/displayfd" || display=""
  if [ -z "$display" ]; then
    { echo "FAIL: Xvfb did not start:"; cat "$dir/xvfb.log"; } >&2
    kill "$xpid" 2>/dev/null; rm -rf "$dir"; return 1
  fi
  xauth -q -f "$dir/client" add ":$display" . "$cookie"
  env -u QT_QPA_PLATFORM DISPLAY=":$display" XAUTHORITY="$dir/client" "$@" || rc=$?
  kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null || true
  rm -rf "$dir"
  return "$rc"
}
