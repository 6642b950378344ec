#!/usr/bin/env bash
# Installs the built program into a temporary root and checks what a desktop
# needs (desktop entry, AppStream metainfo, icons); then builds the Debian
# package, checks its dependencies, installs it, starts the installed program
# under Xvfb until its window shows and removes the package again.
# Usage: install_check.sh BUILD_DIR
set -uo pipefail
build="$(cd "$1" && pwd)"
helper="$(cd "$(dirname "$0")/../scripts" && pwd)/xvfb_window.sh"
. "$helper"

id=io.github.betaspektrometer.Betaspektrometer
pkg=betaspektrometer
title="Magnetfeldspektrometer für Betastrahlung"

passed=0 failed=0
pass() { echo "ok: $*"; passed=$((passed + 1)); }
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
check() { # check DESCRIPTION COMMAND...
  local what="$1"; shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

tmp="$(mktemp -d)"
installed_by_us=""
cleanup() {
  if [ -n "$installed_by_us" ]; then
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 remove -y -qq "$pkg" >/dev/null 2>&1 ||
      echo "FAIL: could not remove the package $pkg again"
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

# --- cmake --install into a temporary root -----------------------------------
root="$tmp/root"
if DESTDIR="$root" cmake --install "$build" --prefix /usr >"$tmp/install.log" 2>&1; then
  pass "cmake --install into a temporary root"
else
  fail "cmake --install into a temporary root"; cat "$tmp/install.log"
fi

check "program in bin" test -x "$root/usr/bin/betaspektrometer"
# The sound plugin where the installed program finds it: it starts without
# Qt Multimedia and loads the plugin with the sound on.
check "the installed program loads its sound plugin" \
  bash "$(dirname "$0")/sound_plugin.sh" "$root/usr/bin/betaspektrometer"

desktop="$root/usr/share/applications/$id.desktop"
if out="$(desktop-file-validate "$desktop" 2>&1)" && ! grep -qE '(error|warning):' <<<"$out"; then
  pass "desktop-file-validate"
else
  fail "desktop-file-validate"
fi
[ -n "$out" ] && printf '%s\n' "$out"
key() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
check "desktop entry names the installed program (with a file to open) and the icon" \
  test "$(key Exec)" = "betaspektrometer %f" -a "$(key Icon)" = "$id" -a "$(key Terminal)" = false

# The session files' MIME type: a valid shared-mime-info package whose type
# the desktop entry opens, and a database built from it that maps *.betaspek.
mime="$root/usr/share/mime/packages/$id.xml"
mimetype=application/x-betaspektrometer-sitzung
check "MIME package is well-formed XML" xmllint --noout "$mime"
check "desktop entry opens the session type" test "$(key MimeType)" = "$mimetype;"
check "MIME package defines the session type" grep -q "<mime-type type=\"$mimetype\">" "$mime"
if out="$(update-mime-database -V "$root/usr/share/mime" 2>&1)" && ! grep -qiE 'warning|error' <<<"$out"; then
  pass "update-mime-database reads the MIME package"
else
  fail "update-mime-database reads the MIME package"; printf '%s\n' "$out"
fi
check "the MIME database maps *.betaspek to the session type" \
  grep -qE "^[0-9]+:$mimetype:\*\.betaspek$" "$root/usr/share/mime/globs2"

metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
if out="$(appstreamcli validate --no-net "$metainfo" 2>&1)" && ! grep -qE '^[EW]:' <<<"$out"; then
  pass "appstreamcli validate --no-net"
else
  fail "appstreamcli validate --no-net"
fi
printf '%s\n' "$out"
names_ok() {
  grep -q "<id>$id</id>" "$metainfo" &&
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" &&
    grep -q '<binary>betaspektrometer</binary>' "$metainfo"
}
check "metainfo has the id, launches the desktop entry and provides the program" names_ok

icons="$root/usr/share/icons/hicolor"
sizes_ok=1
for n in 16 32 48 64 128 256; do
  got="$(identify -format '%wx%h' "$icons/${n}x${n}/apps/$id.png" 2>/dev/null)"
  [ "$got" = "${n}x${n}" ] || { echo "icon ${n}x${n}: got '${got:-nothing}'"; sizes_ok=0; }
done
check "PNG icons at 16, 32, 48, 64, 128 and 256 pixels" test "$sizes_ok" = 1
check "scalable SVG icon" grep -q '<svg ' "$icons/scalable/apps/$id.svg"
# The painted icon shows its parts: white field, grey tube, red source,
# transparent corners.
px() { convert "$icons/256x256/apps/$id.png" -format "%[pixel:p{$1}]" info: 2>/dev/null; }
check "painted icon has field, tube, source and clear corners" \
  test "$(px 100,60)" = "srgba(255,255,255,1)" -a "$(px 220,74)" = "srgba(180,180,180,1)" \
       -a "$(px 64,226)" = "srgba(224,0,0,1)" -a "$(px 1,1)" = "srgba(0,0,0,0)"

# --- the Debian package ---------------------------------------------------------
chmod 755 "$tmp" # apt reads the package as its own unprivileged user
deb=""
if (cd "$tmp" && cpack -G DEB -B "$tmp/pkg" --config "$build/CPackConfig.cmake") >"$tmp/cpack.log" 2>&1; then
  deb="$(find "$tmp/pkg" -maxdepth 1 -name "${pkg}_*.deb" | head -n1)"
fi
if [ -n "$deb" ]; then pass "cpack builds $(basename "$deb")"; else fail "cpack"; cat "$tmp/cpack.log"; fi

if [ -n "$deb" ]; then
  depends="$(dpkg-deb -f "$deb" Depends)"
  echo "Depends: $depends"
  has_deps() { local d; for d; do grep -qE "(^|, )$d( |,|\$)" <<<"$depends" || return 1; done; }
  check "Depends has libqt6widgets6, qt6-qpa-plugins, fonts-liberation2 and fonts-noto-ui-core" \
    has_deps libqt6widgets6 qt6-qpa-plugins fonts-liberation2 fonts-noto-ui-core
  version="$(dpkg-deb -f "$deb" Version)"
  check "metainfo lists a release for the package version $version" \
    grep -q "<release version=\"$version\"" "$metainfo"
  check "package section" test "$(dpkg-deb -f "$deb" Section)" = education
fi

if [ -z "$deb" ]; then
  :
elif [ "$(id -u)" -ne 0 ]; then
  echo "skipped: installing the package needs root; not installed, not started"
elif dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
  echo "skipped: $pkg is installed already; left as it is, not installed from this build"
else
  if DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 install -y -qq "$deb" \
       >"$tmp/apt.log" 2>&1; then
    installed_by_us=1
    pass "apt-get install $(basename "$deb")"
  else
    fail "apt-get install $(basename "$deb")"; cat "$tmp/apt.log"
  fi
  if [ -n "$installed_by_us" ]; then
    # Waits for the window, then prints its WM_CLASS for the desktop entry's
    # StartupWMClass.
    wmclass="$(beta_xvfb_run bash -c '
      . "$0"
      if beta_start_window "$1" /usr/bin/betaspektrometer; then xprop -id "$beta_wid" WM_CLASS; fi
      kill "$beta_pid" 2>/dev/null; wait "$beta_pid" 2>/dev/null
      [ -n "$beta_wid" ]
    ' "$helper" "$tmp/program.log")"
    if [ -n "$wmclass" ]; then pass "installed program shows its window \"$title\""
    else fail "installed program shows its window \"$title\""; echo "--- output of the program:"; cat "$tmp/program.log"; fi
    check "the installed system knows *.betaspek as a session file" \
      grep -qE "^[0-9]+:$mimetype:\\*\\.betaspek$" /usr/share/mime/globs2
    check "window class matches StartupWMClass ($wmclass)" \
      grep -q "\"$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/$id.desktop)\"" <<<"$wmclass"

    if DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 remove -y -qq "$pkg" \
         >"$tmp/apt.log" 2>&1; then
      installed_by_us=""
      check "package removed again" \
        test -z "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep "install ok installed")"
    else
      fail "apt-get remove $pkg"; cat "$tmp/apt.log"
    fi
  fi
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
