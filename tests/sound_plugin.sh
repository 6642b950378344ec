#!/usr/bin/env bash
# The counter tube's clicks come from a plugin: the program links none of
# Qt Multimedia, Qt Network or PulseAudio, and with the sound on (--sound on)
# it loads the plugin from where it lies beside the program (the build
# tree, or an installation's lib/betaspektrometer). Usage: sound_plugin.sh PROGRAM
set -uo pipefail
prog="$1"
failed=0 passed=0
ok() { echo "ok:   $1"; passed=$((passed + 1)); }
bad() { echo "FAIL: $1"; failed=$((failed + 1)); }

linked="$(ldd "$prog")"
heavy="$(grep -E 'libQt6Multimedia|libQt6Network|libpulse' <<<"$linked")"
if [ -z "$heavy" ]; then ok "starts without Qt Multimedia, Qt Network and PulseAudio"
else bad "links at start:"; echo "$heavy"; fi

# Started with the sound on, offscreen: the plugin (and Qt Multimedia with
# it) is mapped into the program; waits for that, or for the program's end.
log="$(mktemp)"
QT_QPA_PLATFORM=offscreen "$prog" --sound on >"$log" 2>&1 &
pid=$!
plugin=""
for _ in $(seq 600); do  # a bound for a failure only
  plugin="$(grep -oE '/[^ ]*betaspektrometer-sound[^ ]*\.so$' "/proc/$pid/maps" 2>/dev/null | head -n1)"
  [ -n "$plugin" ] || ! kill -0 "$pid" 2>/dev/null && break
  sleep 0.1
done
multimedia="$(grep -c 'libQt6Multimedia' "/proc/$pid/maps" 2>/dev/null)"
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
if [ -n "$plugin" ] && [ "${multimedia:-0}" -gt 0 ]; then ok "with the sound on it loads $plugin"
else bad "with the sound on the plugin was not loaded"; cat "$log"; fi
rm -f "$log"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
