#!/usr/bin/env bash
# A whole session with the real program under a virtual X server: started
# with a session file on its command line, then Start, Info, Schließen,
# Daten, schließen, Messreihe, "Datei" > "Speichern…" (the path typed into
# Qt's file dialog), schließen, Ende. The program must exit with 0 (under
# the sanitizers that includes the leak check at exit), and the file it saved
# must hold the session it opened. With "strace" as the second argument the
# run is traced: the program must write no file but the one the test chose
# (and the file dialog's own settings, kept in the test's folder), and open
# no network socket; it talks only to the X server (and, where a desktop has
# one, the session bus).
# Usage: e2e_session.sh PROGRAM [strace] [WORKDIR]
set -euo pipefail
# German, whatever the machine's language: the messages checked are German.
export LANGUAGE=de
prog="$1" mode="${2:-}" work="${3:-$(mktemp -d)}"
mkdir -p "$work"
work="$(cd "$work" && pwd)"
trace="$work/session.trace"
input="$work/eingabe.betaspek"
export SAVE_TO="$work/gespeichert.betaspek"
rm -f "$SAVE_TO"
# Qt's file dialog remembers its folder in the user's settings: kept here.
export XDG_CONFIG_HOME="$work/config"
cat >"$input" <<'EOF'
{
  "format": "betaspektrometer-sitzung", "version": 1,
  "nuclide": "Kr-85", "position": 412, "measuringTime": 15,
  "rows": [
    {"nuclide": "Kr-85", "position": 412, "seconds": 15, "counts": 301},
    {"nuclide": "P-32", "position": 1000, "seconds": 10, "counts": 123}
  ]
}
EOF
helper="$(cd "$(dirname "$0")/../scripts" && pwd)/xvfb_window.sh"
. "$helper"

run=("$prog" "$input")
if [ "$mode" = strace ]; then
  run=(strace -f -qq -e trace=open,openat,creat,socket,connect -o "$trace" "$prog" "$input")
fi

beta_xvfb_run bash -c '
  . "$0"
  log="$1"; shift
  if ! beta_start_window "$log" "$@"; then
    echo "FAIL: the window did not appear"; kill "$beta_pid" 2>/dev/null; exit 1
  fi
  x="$beta_x" y="$beta_y" pid="$beta_pid"
  trap "kill -9 $pid 2>/dev/null || true" EXIT
  # Each step waits for what it needs, with a deadline: a sanitizer build
  # on a busy machine may take seconds for what usually takes a moment.
  teal="#408080"  # the counter panel, at 990,60 of the form
  form() { beta_wait 60 "the form ($1)" beta_pixel_is $((x + 990)) $((y + 60)) "$teal"; }
  page() { beta_wait 60 "the page $1 over the form" beta_pixel_is_not $((x + 990)) $((y + 60)) "$teal"; }
  click() { xdotool mousemove $((x + $1)) $((y + $2)) click 1; }
  form "drawn at the start" || exit 1
  click 783 88                                 # Start
  click 771 672; page Info || exit 1           # Info
  click 772 660; form "after Schließen" || exit 1
  click 863 672; page Daten || exit 1          # Daten
  click 528 664; form "after schließen" || exit 1
  click 679 672; page Messreihe || exit 1      # Messreihe
  # Datei: its menu pops up below the button, white over the dark screen
  # beside the form.
  click 491 606
  beta_wait 60 "the Datei menu" beta_pixel_is $((x + 600)) $((y + 715)) "#ffffff" || exit 1
  xdotool key Down Down Return                 # Speichern…: the file dialog
  beta_wait 60 "the file dialog \"Sitzung speichern\"" beta_window_shown "Sitzung speichern" || exit 1
  beta_wait 60 "the keyboard focus in the file dialog" beta_focus_is "Sitzung speichern" || exit 1
  xdotool key ctrl+a; xdotool type --delay 15 "$SAVE_TO"; xdotool key Return
  beta_wait 60 "the file $SAVE_TO" test -s "$SAVE_TO" || exit 1
  beta_wait 60 "the file dialog to close" beta_window_gone "Sitzung speichern" || exit 1
  click 528 664; form "after schließen (Messreihe)" || exit 1
  click 955 672                                # Ende
  # The leak check at the end of a sanitizer build takes a while too.
  beta_wait 120 "the program to end after Ende" beta_ended "$pid" || exit 1
  trap - EXIT
  wait "$pid"
' "$helper" "$work/output.txt" "${run[@]}" && rc=0 || rc=$?

failed=0 passed=0
if [ "$rc" -eq 0 ]; then
  echo "ok:   exit code 0 after Ende"; passed=$((passed + 1))
else
  echo "FAIL: exit code $rc"; echo "--- output of the program:"; cat "$work/output.txt"; echo "---"
  failed=$((failed + 1))
fi

# The saved file holds the opened session: its settings and rows (a
# measurement that finished meanwhile may have added one).
check_saved='
import json, sys
a, b = (json.load(open(f, encoding="utf-8")) for f in sys.argv[1:3])
keys = ("nuclide", "position", "seconds", "counts")
assert b["format"] == a["format"], "format"
assert all(a[k] == b[k] for k in ("nuclide", "position", "measuringTime")), "settings"
rows = [[r[k] for k in keys] for r in b["rows"]]
assert rows[:2] == [[r[k] for k in keys] for r in a["rows"]], rows
'
if [ -s "$SAVE_TO" ] && python3 -c "$check_saved" "$input" "$SAVE_TO"; then
  echo "ok:   the session opened from the command line was saved through the menu"; passed=$((passed + 1))
else
  echo "FAIL: $SAVE_TO does not hold the opened session"; failed=$((failed + 1))
fi

# A bad file on the command line: the window starts as always, a message box
# over it names the file, and stderr has the same in one line.
bad="$work/kaputt.betaspek"
printf '{"format": "betaspektrometer-sitzung", "version": 1, "nuclide": "P-32", "position": 99999' >"$bad"
beta_xvfb_run bash -c '
  . "$0"
  "$1" "$2" 2>"$3" & pid=$!
  trap "kill -9 $pid 2>/dev/null || true" EXIT
  beta_wait 120 "the message box \"Sitzung öffnen\"" beta_window_shown "Sitzung öffnen" || exit 1
  beta_window_shown "Magnetfeldspektrometer für Betastrahlung" || { echo "FAIL: a message box but no window"; exit 1; }
  kill "$pid"; wait "$pid" || true
' "$helper" "$prog" "$bad" "$work/bad-stderr.txt" && rc=0 || rc=$?
expected="Die Datei „$bad“ lässt sich nicht öffnen. Sie endet mitten im Text (Zeile 1): vermutlich wurde sie nicht vollständig gespeichert oder kopiert."
if [ "$rc" -eq 0 ] && [ "$(grep -cv '^QStandardPaths' "$work/bad-stderr.txt")" -eq 1 ] && grep -qxF "$expected" "$work/bad-stderr.txt"; then
  echo "ok:   a bad file on the command line: window, message box, one line on stderr"; passed=$((passed + 1))
else
  echo "FAIL: a bad file on the command line"; cat "$work/bad-stderr.txt"; failed=$((failed + 1))
fi

if [ "$mode" = strace ]; then
  # Successful opens for writing, other than /dev/null, the chosen file (or
  # a temporary file beside it that becomes it) and the dialog's settings.
  quote() { printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g'; }
  saved_re="\"$(quote "$SAVE_TO")(\.[A-Za-z0-9]+)?\"|\"$(quote "$work")\", [^)]*O_TMPFILE"
  settings_re="\"$(quote "$XDG_CONFIG_HOME")/QtProject\.conf[^\"]*\"|\"$(quote "$XDG_CONFIG_HOME")\", [^)]*O_TMPFILE"
  opened="$(grep -E '(open|openat|creat)\(' "$trace" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(' \
            | grep -vE '= -1 ' | grep -v '"/dev/null"' || true)"
  writes="$(printf '%s\n' "$opened" | grep -vE "$saved_re|$settings_re" | grep . || true)"
  if [ -z "$writes" ]; then echo "ok:   no file opened for writing but the chosen one"; passed=$((passed + 1))
  else echo "FAIL: files opened for writing:"; echo "$writes"; failed=$((failed + 1)); fi
  if grep -qE "$saved_re" <<<"$opened"; then echo "ok:   the trace shows the chosen file written"; passed=$((passed + 1))
  else echo "FAIL: the trace shows no write of $SAVE_TO"; failed=$((failed + 1)); fi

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
