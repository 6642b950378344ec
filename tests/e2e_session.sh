#!/usr/bin/env bash
# A whole session with the real program under a virtual X server: Start,
# Info, Schließen, Daten, schließen, Ende. The program must exit with 0 (under
# the sanitizers that includes the leak check at exit). With "strace" as the
# second argument the run is traced: the program must open no file for
# writing and no network socket; it talks only to the X server (and, where a
# desktop has one, the session bus).
# Usage: e2e_session.sh PROGRAM [strace] [WORKDIR]
set -euo pipefail
prog="$1" mode="${2:-}" work="${3:-$(mktemp -d)}"
mkdir -p "$work"
trace="$work/session.trace"
helper="$(cd "$(dirname "$0")/../scripts" && pwd)/xvfb_window.sh"
. "$helper"

run=("$prog")
if [ "$mode" = strace ]; then
  run=(strace -f -qq -e trace=open,openat,creat,socket,connect -o "$trace" "$prog")
fi

beta_xvfb_run bash -c '
  . "$0"
  log="$1"; shift
  if ! beta_start_window "$log" "$@"; then
    echo "FAIL: the window did not appear"; kill "$beta_pid" 2>/dev/null; exit 1
  fi
  x="$beta_x" y="$beta_y" pid="$beta_pid"
  sleep 1.5
  click() { xdotool mousemove $((x + $1)) $((y + $2)) click 1; sleep "${3:-0.6}"; }
  click 783 88        # Start
  click 771 672       # Info
  click 772 660       # Schließen
  click 863 672       # Daten
  click 528 664       # schließen
  click 955 672 0     # Ende
  for i in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then echo "FAIL: still running after Ende"; kill -9 "$pid"; exit 1; fi
  wait "$pid"
' "$helper" "$work/output.txt" "${run[@]}" && rc=0 || rc=$?

failed=0 passed=0
if [ "$rc" -eq 0 ]; then
  echo "ok:   exit code 0 after Ende"; passed=$((passed + 1))
else
  echo "FAIL: exit code $rc"; echo "--- output of the program:"; cat "$work/output.txt"; echo "---"
  failed=$((failed + 1))
fi

if [ "$mode" = strace ]; then
  # Successful opens for writing, other than /dev/null.
  writes="$(grep -E '(open|openat|creat)\(' "$trace" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(' \
            | grep -vE '= -1 ' | grep -v '"/dev/null"' || true)"
  if [ -z "$writes" ]; then echo "ok:   no file opened for writing"; passed=$((passed + 1))
  else echo "FAIL: files opened for writing:"; echo "$writes"; failed=$((failed + 1)); fi

  inet="$(grep -E 'socket\(AF_INET6?' "$trace" || true)"
  if [ -z "$inet" ]; then echo "ok:   no network socket"; passed=$((passed + 1))
  else echo "FAIL: network sockets:"; echo "$inet"; failed=$((failed + 1)); fi

  others="$(grep -E 'connect\(' "$trace" | grep -vE '= -1 ' \
            | grep -vE 'X11-unix|/run/dbus|/run/user/[0-9]+/bus|dbus-' || true)"
  if [ -z "$others" ]; then echo "ok:   connects only to the X server"; passed=$((passed + 1))
  else echo "FAIL: other connections:"; echo "$others"; failed=$((failed + 1)); fi
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
