#!/usr/bin/env bash
# Builds and runs every test twice: a Release build, then a build under
# AddressSanitizer and UndefinedBehaviorSanitizer. Also builds the benchmarks
# and runs a small part of them once, so they keep compiling and running.
# Then builds the program for the browser (scripts/web.sh --build-only) and
# tests it in headless Chromium and Firefox ESR against the native program,
# and by touch in Chromium against the same steps by mouse.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
export LANG="${LANG:-C.UTF-8}"  # the window title and captions are UTF-8
stage="setup"
summary() {
  local rc=$?
  if [ "$rc" -eq 0 ]; then echo "== PASSED: Release tests, benchmarks, sanitizer tests, browser tests"
  else echo "== FAILED: $stage (exit code $rc)"; fi
}
trap summary EXIT
bash "$root/scripts/setup.sh" --test

stage="Release build and tests"
echo "== Release build and tests"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j"$jobs"
ctest --test-dir "$root/build" --output-on-failure --no-tests=error -j"$jobs" -LE system
echo "== Installing the Debian package on this machine and removing it again"
ctest --test-dir "$root/build" --output-on-failure --no-tests=error -L system

stage="benchmarks"
echo "== Benchmarks, one small case each"
"$root/build/bench/bench_redraw" --benchmark_filter='P-32/1000' --benchmark_min_time=0.05

stage="sanitizer build and tests"
echo "== Sanitizer build and tests"
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DBETA_SANITIZE=ON -DBETA_BENCH=OFF >/dev/null
cmake --build "$root/build-asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure --no-tests=error -j"$jobs"

stage="browser build"
echo "== Browser build"
bash "$root/scripts/web.sh" --build-only
stage="browser tests"
echo "== Browser tests"
bash "$root/tests/web_e2e.sh" "$root/build/betaspektrometer" "$root/build-web/site" "$root/build-web/test"
stage="browser touch tests"
echo "== Browser touch tests"
bash "$root/tests/web_touch.sh" "$root/build-web/site" "$root/build-web/touch"
