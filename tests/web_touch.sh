#!/usr/bin/env bash
# The program for the browser by touch alone, in headless Chromium at two
# tablets' sizes and a phone's, against the same steps by mouse; links that
# set up a lesson; an iPad told apart from a Mac (tests/web/touch_test.mjs).
# Usage: web_touch.sh SITE_DIR WORK_DIR
set -uo pipefail
site="$1" work="$2"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../scripts/packages.sh"
beta_install_packages chromium imagemagick >/dev/null || { echo "FAIL: could not install chromium and imagemagick"; exit 1; }
command -v npm >/dev/null || { echo "FAIL: the browser tests need Node.js 20 and npm"; exit 1; }
mkdir -p "$work"
site="$(cd "$site" && pwd)" work="$(cd "$work" && pwd)"
rm -f "$work"/*.png
cd "$here/web"
if [ ! -d node_modules/puppeteer-core ] || ! npm ls --depth=0 >/dev/null 2>&1; then
  npm ci --no-audit --no-fund --loglevel=error || { echo "FAIL: npm ci in tests/web"; exit 1; }
fi
node touch_test.mjs --site "$site" --out "$work"
case $? in
  0) echo "== Touch test: passed" ;;
  *) echo "== Touch test: FAILED (screenshots in $work)"; exit 1 ;;
esac
