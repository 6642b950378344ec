#!/usr/bin/env bash
# The program for the browser in real browsers, against the native program:
# first the native program runs under Xvfb and its screenshots are taken
# (start, End on the slider, a click on the slider track, Home and 100 page
# steps); then tests/web/browser_test.mjs does the same in headless Chromium
# and in Firefox ESR with a window, tests/web/webkit_test.mjs in WebKit's
# MiniBrowser, and each compares; tests/web/offline_test.mjs checks loading,
# the progress bar and the offline cache in Chromium, tests/web/a11y_test.mjs
# the layer of HTML controls for screen readers, tests/web/language_test.mjs
# that the page reads the native build's shared-facts.json (beside
# NATIVE_PROGRAM) and speaks the language the program chooses,
# tests/web/sound_test.mjs the counter tube's clicks with Web Audio, and
# tests/web/onefile_test.mjs the program as one HTML file (beside SITE_DIR,
# in onefile/) opened from file:// in the three engines.
# Usage: web_e2e.sh NATIVE_PROGRAM SITE_DIR WORK_DIR
set -uo pipefail
prog="$1" site="$2" work="$3"
here="$(cd "$(dirname "$0")" && pwd)"
helper="$here/../scripts/xvfb_window.sh"
. "$helper"
mkdir -p "$work"
rm -f "$work"/*.png
site="$(cd "$site" && pwd)" work="$(cd "$work" && pwd)" prog="$(cd "$(dirname "$prog")" && pwd)/$(basename "$prog")"

# The browsers, from Debian's packages (puppeteer-core downloads none).
. "$here/../scripts/packages.sh"
beta_install_packages chromium firefox-esr webkit2gtk-driver locales zbar-tools >/dev/null \
  || { echo "FAIL: could not install chromium, firefox-esr, webkit2gtk-driver, locales and zbar-tools"; exit 1; }
# WebKit takes its language from the system's locale, which must exist: a
# German browser needs de_DE.UTF-8.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 || { echo "FAIL: could not make the locale de_DE.UTF-8"; exit 1; }
fi
command -v npm >/dev/null || { echo "FAIL: the browser tests need Node.js 20 and npm"; exit 1; }

# German numbers, as a German browser shows them.
if ! LANG=de_DE.UTF-8 beta_xvfb_run bash -c '
  . "$0"
  prog="$1" work="$2"
  log="$work/native-output.txt"
  if ! beta_start_window "$log" "$prog"; then
    echo "FAIL: the native window did not appear"; beta_show_log "$log"; exit 1
  fi
  x="$beta_x" y="$beta_y"
  # A shot waits for the form drawn (the counter panel teal) and, after a
  # step, for the form to differ from the shot before and then hold still.
  crop() { import -window root -crop "1025x705+$x+$y" +repage "$1"; }
  differs() { crop "$work/now.png"; ! compare -metric AE "$work/now.png" "$1" null: 2>/dev/null; }
  still() { sleep 0.2; crop "$work/again.png"; compare -metric AE "$work/now.png" "$work/again.png" null: 2>/dev/null; }
  changed_and_still() { differs "$1" && still; }
  drawn() { beta_pixel_is $((x + 990)) $((y + 60)) "#408080" && crop "$work/now.png" && still; }
  last=""
  shot() {
    if [ -z "$last" ]; then beta_wait 60 "the native form drawn" drawn || exit 1
    else beta_wait 60 "the native form to change ($1)" changed_and_still "$last" || exit 1; fi
    last="$work/native_$1.png"
    cp "$work/now.png" "$last"
  }
  click() { xdotool mousemove $((x + $1)) $((y + $2)) click 1; }
  shot start
  click 715 305                  # the slider thumb: focus, no move
  xdotool key End; shot end
  xdotool key Home; click 900 306; shot click
  xdotool key Home; xdotool key --repeat 100 --delay 5 Next; shot steps
  kill "$beta_pid"; wait "$beta_pid" 2>/dev/null || true
  # In English, as an English browser shows it.
  beta_window_title="Magnetic spectrometer for beta radiation"
  if ! beta_start_window "$work/native-output-en.txt" "$prog" --lang en; then
    echo "FAIL: the native English window did not appear"; beta_show_log "$work/native-output-en.txt"; exit 1
  fi
  x="$beta_x" y="$beta_y" last=""
  shot start_en
  kill "$beta_pid"; wait "$beta_pid" 2>/dev/null || true
  # A class seed: the browser counts exactly what this window counts.
  beta_window_title="Magnetfeldspektrometer für Betastrahlung"
  if ! beta_start_window "$work/native-output-seed.txt" "$prog" --seed physik-7b --nuclide P-32 --position 1200 --time 5; then
    echo "FAIL: the native window with a seed did not appear"; beta_show_log "$work/native-output-seed.txt"; exit 1
  fi
  x="$beta_x" y="$beta_y" last=""
  shot seeded_start
  click 783 88                   # Start
  # Over: the last column of the progress bar fills only at the last tick.
  over() { beta_pixel_is $((x + 752)) $((y + 186)) "#ff4141" && crop "$work/now.png" && still; }
  beta_wait 60 "the native 5 s measurement with a seed to end" over || exit 1
  cp "$work/now.png" "$work/native_seeded.png"
  kill "$beta_pid"; wait "$beta_pid" 2>/dev/null || true
' "$helper" "$prog" "$work"; then
  echo "FAIL: no native reference screenshots"; exit 1
fi

cd "$here/web"
if [ ! -d node_modules/puppeteer-core ] || ! npm ls --depth=0 >/dev/null 2>&1; then
  npm ci --no-audit --no-fund --loglevel=error || { echo "FAIL: npm ci in tests/web"; exit 1; }
fi

summary=() rc=0
record() {  # record BROWSER EXIT_CODE
  case $2 in
    0) summary+=("$1: passed") ;;
    77) summary+=("$1: FAILED (cannot be driven here, see above)"); rc=1 ;;
    *) summary+=("$1: FAILED (screenshots in $work)"); rc=1 ;;
  esac
}
echo "== chromium"
node browser_test.mjs --site "$site" --ref "$work" --out "$work" --browser chromium
record chromium $?
# Firefox with a window (headless Firefox has no WebGL here), under Xvfb.
echo "== firefox"
beta_xvfb_run node browser_test.mjs --site "$site" --ref "$work" --out "$work" --browser firefox
record firefox $?
# WebKit, the engine of Safari: its MiniBrowser driven by WebKitWebDriver.
echo "== webkit"
beta_xvfb_run node webkit_test.mjs --site "$site" --ref "$work" --out "$work"
record webkit $?
# The site as a class gets it: from a sub-folder, slow, again, offline, updated.
echo "== offline cache and loading"
node offline_test.mjs --site "$site" --out "$work/offline"
record "chromium (loading, offline cache)" $?
# The layer of HTML controls a screen reader uses, against the mouse.
echo "== screen reader layer"
node a11y_test.mjs --site "$site" --out "$work/a11y"
record "chromium (screen reader layer)" $?
# The page's own texts in the language the program chooses.
echo "== page language"
node language_test.mjs --site "$site" --facts "$(dirname "$prog")/shared-facts.json"
record "chromium (page language)" $?
echo "== every language in Firefox"
beta_xvfb_run node language_test.mjs --site "$site" --browser firefox --facts "$(dirname "$prog")/shared-facts.json"
record "firefox (languages)" $?
# The counter tube's clicks, counted where the page plays them.
echo "== sound"
node sound_test.mjs --site "$site"
record "chromium (sound)" $?
# The whole program as one HTML file, opened from the disk with no server,
# in each engine; it is the site's sibling.
echo "== one file"
onefile="$(dirname "$site")/onefile/betaspektrometer.html"
session="$here/../fuzz/corpus/saved.betaspek"
if [ -f "$onefile" ]; then
  node onefile_test.mjs --file "$onefile" --site "$site" --ref "$work" --out "$work/onefile" --session "$session" --browser chromium
  record "chromium (one file)" $?
  beta_xvfb_run node onefile_test.mjs --file "$onefile" --ref "$work" --out "$work/onefile" --session "$session" --browser firefox
  record "firefox (one file)" $?
  beta_xvfb_run node onefile_test.mjs --file "$onefile" --ref "$work" --out "$work/onefile" --session "$session" --browser webkit
  record "webkit (one file)" $?
else
  echo "FAIL: $onefile is missing (scripts/web.sh --build-only writes it)"
  record "one file" 1
fi
echo "== Browser tests"
printf '%s\n' "${summary[@]}"
exit "$rc"
