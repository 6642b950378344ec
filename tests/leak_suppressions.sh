#!/usr/bin/env bash
# The leak checker's suppressions hide fontconfig's objects that live until
# exit, and nothing of ours. The same objects without the suppressions are
# reported, which shows why the line is there.
# Usage: leak_suppressions.sh PROGRAM SUPPRESSIONS
set -uo pipefail
prog="$1" supp="$2"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:exitcode=23
failed=0
# run NAME EXPECTED(reported|quiet) SUPPRESSIONS-FILE MODE
run() {
  local name="$1" want="$2" file="$3" mode="$4" out rc got=quiet
  out="$(LSAN_OPTIONS="suppressions=$file:print_suppressions=0" "$prog" "$mode" 2>&1)"
  rc=$?
  if [ "$rc" -ne 0 ] || grep -q "detected memory leaks" <<<"$out"; then got=reported; fi
  if [ "$got" = "$want" ]; then echo "ok:   $name: $got"
  else echo "FAIL: $name: $got (exit code $rc), expected $want"; printf '%s\n' "$out"; failed=1; fi
}
none="$(mktemp)"
trap 'rm -f "$none"' EXIT
run "fontconfig's live objects, no suppressions" reported "$none" fontconfig
run "fontconfig's live objects, our suppressions" quiet "$supp" fontconfig
run "a leak of our own, our suppressions" reported "$supp" ours
exit "$failed"
