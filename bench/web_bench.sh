#!/usr/bin/env bash
# Benchmark of the browser build against the native one, in one run: the
# .wasm's size gzipped and brotli-compressed, the time to the first painted
# frame on a first visit, on a repeat visit from the offline cache and from
# the one HTML file opened from the disk, and one slider step (bench/web_bench.mjs prints the ratios). Builds what it needs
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
# The same probe as one HTML file, with the same files inside as the real
# one file (their names are its data-file attributes, but for the file's
# own template, which onefile.py makes itself).
probe_onefile="$root/build-web/probe-onefile/betaspektrometer.html"
mapfile -t embedded < <(grep -o 'data-file="[^"]*"' "$root/build-web/onefile/betaspektrometer.html" | sed 's/^data-file="//; s/"$//' \
                        | grep -vx 'onefile-template.html')
python3 "$root/scripts/onefile.py" --site "$probe" --out "$probe_onefile" \
  --files-script "$root/web/onefile/files.js" --limit 6000000 "${embedded[@]}" >/dev/null
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --target web_probe >/dev/null

(cd "$root/tests/web" && { npm ls --depth=0 >/dev/null 2>&1 || npm ci --no-audit --no-fund --loglevel=error; })
. "$root/scripts/xvfb_window.sh"
beta_xvfb_run node "$root/bench/web_bench.mjs" --site "$root/build-web/site" --probe-site "$probe" \
       --probe-onefile "$probe_onefile" --native "$root/build/bench/web_probe" --runs "${1:-5}"
