# Sourced by the scripts that start the program under a virtual X server
# (tests/e2e_window.sh, tests/e2e_session.sh, tests/install_check.sh,
# scripts/screenshot.sh), inside the shell that xvfb-run starts.
#
# beta_start_window LOG COMMAND [ARGS...]
#   Starts COMMAND in the background with its stdout and stderr in LOG and
#   waits until the program's window shows (BETA_WINDOW_WAIT tenths of a
#   second, default 300). Sets beta_pid, beta_wid, beta_x and beta_y (the
#   window's upper-left corner on the screen). Returns 1 when no window
#   showed; the program's output is then in LOG (beta_show_log prints it).
beta_window_title="Magnetfeldspektrometer für Betastrahlung"

beta_start_window() {
  local log="$1" geo="" i
  shift
  "$@" >"$log" 2>&1 &
  beta_pid=$!
  beta_wid="" beta_x="" beta_y=""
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
  [ -n "$beta_x" ] && [ -n "$beta_y" ]
}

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
