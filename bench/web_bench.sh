#!/usr/bin/env bash
# Benchmark of the browser build against the native one, in one run: the
# gzipped .wasm size, the time to the first painted frame and one slider step
# (bench/web_bench.mjs prints the ratios). Builds what it needs first.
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
probe="$root/build-web/probe-site"
rm -rf "$probe" && mkdir -p "$probe"
cp "$root/build-web/web_probe.js" "$root/build-web/web_probe.wasm" "$root/build-web/site/qtloader.js" \
   "$root/build-web/site/favicon.svg" "$probe/"
sed "s/loadEmscriptenModule('betaspektrometer')/loadEmscriptenModule('web_probe')/" \
  "$root/build-web/site/index.html" > "$probe/index.html"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --target web_probe >/dev/null

(cd "$root/tests/web" && { npm ls --depth=0 >/dev/null 2>&1 || npm ci --no-audit --no-fund --loglevel=error; })
. "$root/scripts/xvfb_window.sh"
beta_xvfb_run node "$root/bench/web_bench.mjs" --site "$root/build-web/site" --probe-site "$probe" \
       --native "$root/build/bench/web_probe" --runs "${1:-5}"
