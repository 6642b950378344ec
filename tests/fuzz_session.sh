#!/usr/bin/env bash
# Builds the session loader's fuzz target with clang (fuzz/, its own CMake
# project) and lets libFuzzer run it for a bounded time from the seed corpus
# of valid files. Fails on any crash, sanitizer report, leak or time-out.
# Usage: fuzz_session.sh SOURCE_DIR WORK_DIR [SECONDS]
set -euo pipefail
src="$1" work="$2" seconds="${3:-60}"
mkdir -p "$work"
cmake -S "$src/fuzz" -B "$work/build" -DCMAKE_CXX_COMPILER=clang++-14 >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" -j2 >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
# New inputs go to a fresh folder; the seeds in the source tree stay as they are.
rm -rf "$work/corpus" && mkdir -p "$work/corpus"
"$work/build/fuzz_session" -dict="$src/fuzz/session.dict" -max_total_time="$seconds" -max_len=16384 \
  -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" \
  "$work/corpus" "$src/fuzz/corpus" 2>"$work/fuzz.log" && rc=0 || rc=$?
grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/fuzz.log" || true
if [ "$rc" -ne 0 ]; then
  echo "FAIL: the fuzzer stopped with code $rc"; tail -n 60 "$work/fuzz.log"; exit 1
fi
echo "ok:   no crash, hang or sanitizer report in $seconds s"
