#!/usr/bin/env bash
# Checks that the built program is hardened the way distributions build
# programs: PIE, full RELRO (GNU_RELRO + BIND_NOW), stack protector, and
# _FORTIFY_SOURCE. Usage: hardening_check.sh PROGRAM COMPILE_COMMANDS.json
set -uo pipefail
prog="$1" commands="$2"
failed=0 passed=0
ok() { echo "ok:   $1"; passed=$((passed + 1)); }
bad() { echo "FAIL: $1"; failed=$((failed + 1)); }

readelf -hW "$prog" | grep -q "Type:.*DYN" && ok "position independent executable" || bad "not a PIE"
readelf -lW "$prog" | grep -q "GNU_RELRO" && ok "RELRO segment" || bad "no RELRO segment"
readelf -dW "$prog" | grep -Eq "BIND_NOW|FLAGS_1.*NOW" && ok "immediate binding" || bad "no BIND_NOW"
syms="$(readelf --dyn-syms -W "$prog" | awk '{print $8}')"
grep -q "^__stack_chk_fail" <<<"$syms" && ok "stack protector" || bad "no stack protector"

# Fortified calls only show where the compiler knows an object's size; the
# libc calls this program makes (memcpy and friends on containers) have
# none. So: a __*_chk import proves it, otherwise the compile commands must
# carry the flag.
if grep -q "_chk@" <<<"$syms"; then
  ok "fortified libc calls"
elif grep -q -- "-D_FORTIFY_SOURCE=2" "$commands" && ! grep -q -- "-D_FORTIFY_SOURCE=0" "$commands"; then
  ok "built with _FORTIFY_SOURCE=2 (no call with a known object size to fortify)"
else
  bad "not built with _FORTIFY_SOURCE"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
