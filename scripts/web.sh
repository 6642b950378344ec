#!/usr/bin/env bash
# Builds the program for the browser into build-web/site/ and as one HTML
# file, build-web/onefile/betaspektrometer.html, and serves the site on
# http://127.0.0.1:8080/ (not with --build-only).
# Qt for the browser is built once from Debian's qtbase sources into a cache
# outside the repository (BETA_WEB_CACHE, default ~/.cache/betaspektrometer-web),
# keyed by a hash of web/qt-recipe.cmake and web/qt-patches/; built again
# only when they change. The QR code generator is built beside it, from
# Debian's qr-code-generator sources, under a key of its own.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_only=0
for a in "$@"; do
  case "$a" in
    --build-only) build_only=1 ;;
    *) echo "Unbekannte Option: $a (erlaubt: --build-only)" >&2; exit 2 ;;
  esac
done
jobs="$(nproc)"

packages=(
  emscripten cmake ninja-build      # the compiler for the browser and the build
  qt6-base-dev                      # moc, rcc, uic of the same Qt version for the host
  dpkg-dev xz-utils                 # fetching and unpacking qtbase's Debian sources
  fonts-liberation2                 # the captions' fonts, embedded into the page
  fonts-noto-ui-core                # Arabic letters, fetched by the page for Arabic only
  qt6-l10n-tools                    # lconvert: the Arabic letters of Qt's own texts
  qt6-translations-l10n             # Qt's own texts in each language
  python3                           # the static server
  fonttools                         # the fonts cut down to the characters the program uses
  librsvg2-bin                      # the icon as PNG for tablets' home screens
  brotli                            # pre-compressed copies of the site's files
  zopfli                            # the one file's gzip streams, 4 % smaller than gzip -9
  g++ libgl-dev qt6-multimedia-dev qt6-tools-dev  # the program's tables built for this machine (shared-facts.json)
)
. "$root/scripts/packages.sh"
beta_install_packages "${packages[@]}"

# Debian's emscripten finds its JS parser (node-acorn) only here when the
# Node.js in use is not Debian's.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# Debian's emscripten runs on Debian's Python, not on whatever python3 is
# first on PATH (a version manager's shim costs time on every compiler call).
export EMSDK_PYTHON=/usr/bin/python3

recipe="$root/web/qt-recipe.cmake"
patches="$root/web/qt-patches"
key="$(cat "$recipe" "$patches"/*.sh | sha256sum | cut -c1-16)"
cache="${BETA_WEB_CACHE:-$HOME/.cache/betaspektrometer-web}"
qt="$cache/qt-$key"
qt_version="$(sed -n 's/^# qtbase source version: *//p' "$recipe")"

# Qt's scripts expect an emsdk folder layout (they read EMSCRIPTEN_ROOT from
# its .emscripten and run emcc from there); point one at Debian's tools.
export EMSDK="$cache/emsdk"
mkdir -p "$EMSDK/upstream/emscripten"
ln -sf /usr/bin/emcc "$EMSDK/upstream/emscripten/emcc"
ln -sf /usr/bin/em++ "$EMSDK/upstream/emscripten/em++"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" > "$EMSDK/.emscripten"

# Debian keeps the host Qt's CMake packages under the multiarch folder.
host_cmake="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"

build_qt() {
  local work="$cache/work-$key"
  rm -rf "$work"
  mkdir -p "$work/apt/lists/partial"
  echo "== Qt for the browser: not in the cache, building it ($qt_version, about 15 minutes on 2 cores)"
  # A private source list and lists folder: the system's apt configuration
  # stays as it is.
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    > "$work/apt/sources.list"
  local aptopts=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
                 -o "Dir::State::Lists=$work/apt/lists" -o "APT::Sandbox::User=root")
  apt-get "${aptopts[@]}" update -qq
  (cd "$work" && apt-get "${aptopts[@]}" source -qq "qt6-base=$qt_version" >/dev/null)
  local src
  src="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)"
  [ -n "$src" ] || { echo "qtbase sources not found in $work" >&2; exit 1; }
  local patch
  for patch in "$patches"/*.sh; do
    (cd "$src" && bash "$patch") || { echo "Qt patch failed: $patch" >&2; exit 1; }
  done

  local opts=()
  mapfile -t opts < <(grep -v '^[[:space:]]*#' "$recipe" | grep -v '^[[:space:]]*$')
  cmake -S "$src" -B "$work/build" "${opts[@]}" \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" -DCMAKE_INSTALL_PREFIX="$qt" > "$work/configure.log" 2>&1 \
    || { tail -n 60 "$work/configure.log" >&2; exit 1; }
  cmake --build "$work/build" -j"$jobs" > "$work/build.log" 2>&1 \
    || { tail -n 60 "$work/build.log" >&2; exit 1; }
  rm -rf "$qt"
  cmake --install "$work/build" > "$work/install.log" 2>&1 \
    || { tail -n 60 "$work/install.log" >&2; exit 1; }
  cp "$recipe" "$qt/qt-recipe.cmake"
  touch "$qt/.complete"
  rm -rf "$work"
}

if [ ! -f "$qt/.complete" ]; then
  start=$SECONDS
  build_qt
  echo "== Qt for the browser built in $(( (SECONDS - start) / 60 )) min $(( (SECONDS - start) % 60 )) s: $qt"
else
  echo "== Qt for the browser from the cache: $qt"
fi

# Nayuki's QR code generator (the lesson page's QR code) for the browser,
# built from the upstream sources in Debian's source package
# qr-code-generator, as Qt is from qtbase's: a static libqrcodegencpp.a and
# include/qrcodegen/qrcodegen.hpp, the layout of Debian's libqrcodegencpp-dev.
# Its cache is keyed by the source version and this recipe (the function's
# text), apart from Qt's.
qrcodegen_version="1.8.0-1.1"
build_qrcodegen() {
  local work="$cache/work-qrcodegen-$qrcodegen_key"
  rm -rf "$work"
  mkdir -p "$work/apt/lists/partial"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
    > "$work/apt/sources.list"
  local aptopts=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
                 -o "Dir::State::Lists=$work/apt/lists" -o "APT::Sandbox::User=root")
  apt-get "${aptopts[@]}" update -qq
  # Only the upstream tarball (the library's code; Debian's packaging adds a
  # compatibility header for an older interface, which the program does not
  # use), fetched from the pool by apt and checked against the SHA-256 that
  # the archive's signed Sources index gives for this version.
  local record tarball sha dir
  record="$(apt-cache "${aptopts[@]}" showsrc qr-code-generator \
            | awk -v v="$qrcodegen_version" '/^Package:/ { keep = 0 } /^Version:/ { keep = ($2 == v) } keep')"
  dir="$(sed -n 's/^Directory: //p' <<<"$record")"
  read -r sha tarball < <(sed -n '/^Checksums-Sha256:/,/^[^ ]/p' <<<"$record" | awk '$3 ~ /\.orig\.tar\./ { print $1, $3 }')
  [ -n "$dir" ] && [ -n "$tarball" ] \
    || { echo "qr-code-generator $qrcodegen_version is not in Debian's sources" >&2; exit 1; }
  /usr/lib/apt/apt-helper -o "APT::Sandbox::User=root" download-file "http://deb.debian.org/debian/$dir/$tarball" "$work/$tarball" "SHA256:$sha" >/dev/null
  tar -xf "$work/$tarball" -C "$work" --wildcards '*/cpp/qrcodegen.cpp' '*/cpp/qrcodegen.hpp'
  local src
  src="$(dirname "$(find "$work" -path '*/cpp/qrcodegen.cpp' | head -n1)")"
  # As its Makefile builds it (C++11), for the browser and for size.
  em++ -std=c++11 -Os -c "$src/qrcodegen.cpp" -o "$work/qrcodegen.o"
  rm -rf "$qrcodegen"
  mkdir -p "$qrcodegen/include/qrcodegen" "$qrcodegen/lib"
  emar crs "$qrcodegen/lib/libqrcodegencpp.a" "$work/qrcodegen.o"
  cp "$src/qrcodegen.hpp" "$qrcodegen/include/qrcodegen/"
  touch "$qrcodegen/.complete"
  rm -rf "$work"
}
qrcodegen_key="$( (echo "$qrcodegen_version"; declare -f build_qrcodegen) | sha256sum | cut -c1-16)"
qrcodegen="$cache/qrcodegen-$qrcodegen_key"
if [ ! -f "$qrcodegen/.complete" ]; then
  build_qrcodegen
  echo "== The QR code generator for the browser built ($qrcodegen_version): $qrcodegen"
else
  echo "== The QR code generator for the browser from the cache: $qrcodegen"
fi

out="$root/build-web"
# What the page shares with the program (languages, colours, page ids, link
# parameters) comes from the program's own tables: the shared_facts tool,
# built for this machine in a native build of the same tree (only the
# libraries up to ui_kit and the tool are compiled), writes them as JSON,
# which goes into the page below.
echo "== The facts the page shares with the program"
host="$out/host"
cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBETA_BENCH=OFF >/dev/null
cmake --build "$host" -j"$jobs" --target shared_facts_json
facts="$host/shared-facts.json"
[ -s "$facts" ] || { echo "$facts was not written" >&2; exit 1; }
fact() {  # fact PYTHON-EXPRESSION: a value of the facts (named f)
  python3 -c 'import json, sys; f = json.load(open(sys.argv[1])); print(eval(sys.argv[2]))' "$facts" "$1"
}

echo "== The program for the browser"
# The captions' fonts travel inside the program: only the characters it can
# show, with their hinting and the full font's metrics, so that each glyph
# is drawn and each control sized as from the full font. Latin (with the
# Turkish and Polish letters) and punctuation whole; of Greek, the arrows
# and the mathematical signs only those that the code, the translations or
# Qt's own texts in the program's languages hold; of Cyrillic those of the
# translations, without their hinting instructions, which would double
# their size (Italic sets only formula symbols and needs none). Arabic
# letters come from a font of their own, fetched only for Arabic.
fonts="$out/fonts"
mkdir -p "$fonts" "$out/qt-texts"
for lang in $(fact '" ".join(l["code"] for l in f["languages"]["list"])'); do
  /usr/lib/qt6/bin/lconvert -i "/usr/share/qt6/translations/qtbase_$lang.qm" -o "$out/qt-texts/qtbase_$lang.ts"
done
symbols="$(python3 "$root/scripts/used_letters.py" --range 0370-03FF,2070-209F,2100-214F,2190-21FF,2200-22FF,2300-23FF,25A0-25FF \
           "$root"/main.cpp "$root"/{model,lab,sessionio}/*.{h,cpp} "$root"/ui/*/*.{h,cpp} "$root"/i18n/*.ts "$out"/qt-texts/*.ts)"
cyrillic="$(python3 "$root/scripts/used_letters.py" --range 0400-052F "$root"/i18n/betaspektrometer_*.ts)"
for style in Regular Bold Italic; do
  letters="$cyrillic"
  [ "$style" = Italic ] && letters=""
  pyftsubset "/usr/share/fonts/truetype/liberation2/LiberationSans-$style.ttf" \
    --unicodes="U+0020-007E,U+00A0-017F,U+2000-206F,U+20AC,U+FFFD${symbols:+,$symbols}${letters:+,$letters}" \
    --layout-features='*' --name-IDs='*' --name-languages='*' --notdef-outline --drop-tables+=FFTM \
    --output-file="$fonts/LiberationSans-$style.ttf"
  /usr/bin/python3 "$root/scripts/drop_hints.py" "$fonts/LiberationSans-$style.ttf" 0400-052F
done
# The program for speed (Release): built for size it is 0.17 MB smaller
# gzipped, but its slider step takes 1.5 times as long.
"$qt/bin/qt-cmake" -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQT_HOST_PATH=/usr \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$qrcodegen" \
  -DBETA_FONT_DIR="$fonts" -DBUILD_TESTING=OFF -DBETA_BENCH=OFF >/dev/null
cmake --build "$out" -j"$jobs" --target betaspektrometer
site="$out/site"
rm -rf "$site"
mkdir -p "$site"
cp "$out/betaspektrometer.js" "$out/betaspektrometer.wasm" "$qt/plugins/platforms/qtloader.js" "$site/"
cp "$root/data/io.github.betaspektrometer.Betaspektrometer.svg" "$site/favicon.svg"
for size in 180 192 512; do
  rsvg-convert -w "$size" -h "$size" "$site/favicon.svg" -o "$site/icon-$size.png"
done
# The languages the program does not carry (all but German and English):
# their texts and Qt's, fetched by the page when chosen; for Arabic the font
# with the Arabic letters of the program's and Qt's texts.
qt_translations="$(sed -n 's/^BETA_QT_TRANSLATIONS:INTERNAL=//p' "$out/CMakeCache.txt")"
mkdir -p "$site/i18n" "$site/fonts"
for lang in $(fact '" ".join(l["code"] for l in f["languages"]["list"] if not l["builtIn"])'); do
  cp "$out/ui/betaspektrometer_$lang.qm" "$qt_translations/qtbase_$lang.qm" "$site/i18n/"
done
for lang in $(fact '" ".join(l["code"] for l in f["languages"]["list"] if l["fonts"])'); do
  letters="$(python3 "$root/scripts/used_letters.py" --range "$(fact "next(l['fontLetters'] for l in f['languages']['list'] if l['code'] == '$lang')")" \
    "$root/i18n/betaspektrometer_$lang.ts" "$out/qt-texts/qtbase_$lang.ts")"
  for font in $(fact "' '.join(next(l['fonts'] for l in f['languages']['list'] if l['code'] == '$lang'))"); do
    pyftsubset "/usr/share/fonts/truetype/noto/$font" --unicodes="$letters" \
      --layout-features='*' --name-IDs='*' --name-languages='*' --notdef-outline --drop-tables+=FFTM \
      --output-file="$site/fonts/$font"
  done
done
# The page speaks the language the program will choose, and has its own
# texts for each of the program's languages.
for lang in $(fact '" ".join(l["code"] for l in f["languages"]["list"])'); do
  grep -q "^    $lang: {" "$root/web/page/texts.js" \
    || { echo "web/page/texts.js has no texts for the language $lang of BETA_LANGUAGES" >&2; exit 1; }
done
form_background="$(fact 'f["colourProfiles"][f["defaultColourProfile"]]["form-background"]')"
# The page's scripts, one per job (web/page/), for the offline cache's list.
page_scripts="$(cd "$root/web" && ls page/*.js | paste -sd, -)"
# The build's name from its content: the offline cache takes it as its name,
# and a page of a new build never mixes with an old build's files.
build="$( (cat "$root/web/index.html" "$root/web/sw.js" "$root/web/page"/*.js "$facts"; find "$site" -type f | sort | xargs cat) \
         | sha256sum | cut -c1-16)"
wasm_bytes="$(stat -c %s "$site/betaspektrometer.wasm")"
fill() {  # fill SOURCE TARGET: the build's values put into the page, the worker or the manifest;
          # the shared facts in place of the line @SHARED_FACTS@
  sed -e "s/@BUILD@/$build/g" -e "s/@WASM_BYTES@/$wasm_bytes/g" -e "s|@PAGE_SCRIPTS@|$page_scripts|g" \
      -e "s/@FORM_BACKGROUND@/$form_background/g" -e "/^@SHARED_FACTS@\$/{r $facts" -e "d}" "$1" > "$2"
}
fill "$root/web/index.html" "$site/index.html"
fill "$root/web/sw.js" "$site/sw.js"
fill "$root/web/manifest.webmanifest" "$site/manifest.webmanifest"
mkdir -p "$site/page"
cp "$root/web/page"/*.js "$site/page/"
# Pre-compressed copies for servers that send them as they are (README).
for f in betaspektrometer.wasm betaspektrometer.js qtloader.js $(cd "$site" && ls i18n/*.qm fonts/*.ttf); do
  gzip -9 -k -n -f "$site/$f"
  brotli -q 11 -k -f "$site/$f"
done
echo "== Built: $site (build $build; .wasm $wasm_bytes bytes, $(stat -c %s "$site/betaspektrometer.wasm.gz") gzipped, $(stat -c %s "$site/betaspektrometer.wasm.br") brotli)"

# The whole program as one HTML file, for a double-click from a disk: the
# site's page with its scripts inline and the program's and the languages'
# files inside it (scripts/onefile.py). The languages and their fonts are
# the shared facts'.
embedded=(betaspektrometer.wasm betaspektrometer.js)
for lang in $(fact '" ".join(l["code"] for l in f["languages"]["list"] if not l["builtIn"])'); do
  embedded+=("i18n/betaspektrometer_$lang.qm" "i18n/qtbase_$lang.qm")
done
for font in $(fact '" ".join(font for l in f["languages"]["list"] for font in l["fonts"])'); do
  embedded+=("fonts/$font")
done
python3 "$root/scripts/onefile.py" --site "$site" --out "$out/onefile/betaspektrometer.html" \
  --files-script "$root/web/onefile/files.js" --limit 6000000 "${embedded[@]}"
# The site offers the same file, from which its page makes a lesson's one
# file (web/page/lesson.js). Fetched only then: the offline cache leaves it
# out, since it would hold the program twice.
cp "$out/onefile/betaspektrometer.html" "$site/"

if ((build_only)); then exit 0; fi
echo "Die Seite ist unter http://127.0.0.1:8080/ erreichbar (Strg+C beendet den Server)."
cd "$site"
exec python3 -m http.server 8080 --bind 127.0.0.1
