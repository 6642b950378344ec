#!/usr/bin/env bash
# Benchmark of the browser build against the native one, in one run: the
# .wasm's size gzipped and brotli-compressed, the time to the first painted
# frame on a first visit and on a repeat visit from the offline cache, and one
# slider step (bench/web_bench.mjs prints the ratios). Builds what it needs
# first.
# Usage: bench/web_bench.sh [RUNS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export LANG="${LANG:-C.UTF-8}"
bash "$root/scripts/setup.sh"
bash "$root/scripts/web.sh" --build-only >/dev/null

# The probe, for the browser (with Qt from the cache web.sh filled) and natively.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}" EMSDK_PYTHON=/usr/bin/python3
export EMSDK="${BETA_WEB_CACHE:-$HOME/.cache/betaspektrometer-web}/emsdk"
cmake --build "$root/build-web" --target web_probe >/dev/null
# The probe in the program's place on a copy of the site: the same page,
# loader and offline cache.
probe="$root/build-web/probe-site"
rm -rf "$probe" && cp -r "$root/build-web/site" "$probe"
rm -f "$probe"/*.gz "$probe"/*.br
cp "$root/build-web/web_probe.js" "$probe/betaspektrometer.js"
cp "$root/build-web/web_probe.wasm" "$probe/betaspektrometer.wasm"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --target web_probe >/dev/null

(cd "$root/tests/web" && { npm ls --depth=0 >/dev/null 2>&1 || npm ci --no-audit --no-fund --loglevel=error; })
. "$root/scripts/xvfb_window.sh"
beta_xvfb_run node "$root/bench/web_bench.mjs" --site "$root/build-web/site" --probe-site "$probe" \
       --native "$root/build/bench/web_probe" --runs "${1:-5}"
