#!/usr/bin/env bash
# The command line without any display: --help and --version answer and end
# with 0; an unknown option, a language the program lacks and a second file
# end with 2 and one line on stderr, in the language asked for.
# Usage: command_line.sh PROGRAM VERSION
set -uo pipefail
prog="$1" version="$2"
out="$(mktemp)" err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT
failed=0
system_lang=C.UTF-8  # no language set: the program's own German

# case NAME EXPECTED-EXIT STDOUT-PATTERN STDERR-PATTERN ARGS...: a pattern
# of "" means the stream must be empty; stderr, when not empty, is one line.
case_() {
  local name="$1" code="$2" outpat="$3" errpat="$4" rc
  shift 4
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES LANGUAGE= LANG="$system_lang" \
    "$prog" "$@" >"$out" 2>"$err"
  rc=$?
  local why=""
  [ "$rc" -eq "$code" ] || why="exit code $rc, expected $code"
  if [ -z "$outpat" ]; then [ ! -s "$out" ] || why="$why; stdout not empty"
  else grep -qE -- "$outpat" "$out" || why="$why; stdout lacks /$outpat/"; fi
  if [ -z "$errpat" ]; then [ ! -s "$err" ] || why="$why; stderr not empty"
  else
    [ "$(wc -l <"$err")" -eq 1 ] || why="$why; stderr has $(wc -l <"$err") lines"
    grep -qE -- "$errpat" "$err" || why="$why; stderr lacks /$errpat/"
  fi
  if [ -z "$why" ]; then echo "ok:   $name"
  else
    echo "FAIL: $name: ${why#; }"; echo "--- stdout:"; cat "$out"; echo "--- stderr:"; cat "$err"; echo "---"
    failed=1
  fi
}

case_ "--help in German"      0 "^Aufruf: .*\[Optionen\] \[Datei\]" ""   --help
case_ "--help lists --lang"   0 "--lang <Sprache> +Sprache der Oberfläche" "" --help
case_ "-h in English"         0 "^Usage: .*\[options\] \[file\]" ""  --lang en -h
case_ "--help-all as --help"  0 "--lang <language>" ""               --lang=en --help-all
case_ "--version"             0 "^betaspektrometer $version\$" ""    --version
case_ "-v"                    0 "^betaspektrometer $version\$" ""    -v
case_ "unknown option"        2 "" "^betaspektrometer: Unbekannte Option 'bogus'\. Mehr mit --help\.\$" --bogus
case_ "unknown option, English" 2 "" "^betaspektrometer: Unknown option 'bogus'\. See --help\.\$" --lang en --bogus
case_ "--lang without a value" 2 "" "^betaspektrometer: .*--lang" --lang
case_ "--lang xx"             2 "" "^betaspektrometer: Die Sprache „xx“ gibt es nicht; möglich sind de, en, tr, ar, uk, ru, pl\." --lang xx
case_ "two files"             2 "" "^betaspektrometer: Nur eine Sitzungsdatei" a.betaspek b.betaspek
case_ "no display, German"    2 "" "^Kein Bildschirm gefunden" --lang de
case_ "no display, English"   2 "" "^No display found" --lang en
case_ "no display, Turkish"   2 "" "^Ekran bulunamadı" --lang tr
case_ "no display, Arabic"    2 "" "^لم يُعثر على شاشة" --lang ar
case_ "no display, Ukrainian" 2 "" "^Екран не знайдено" --lang uk
case_ "no display, Russian"   2 "" "^Экран не найден" --lang ru
case_ "no display, Polish"    2 "" "^Nie znaleziono ekranu" --lang pl
case_ "--help in Polish"      0 "--lang <język>" "" --lang pl --help
case_ "no display, a file"    2 "" "^Kein Bildschirm gefunden" eine.betaspek
# A lesson's starting values: a bad one ends with 2 and names it; good ones
# pass the check and reach the display test.
case_ "--help lists the lesson options" 0 "--nuclide <Präparat>.*" "" --help
# The ranges in --help are the lab's: the slider's positions and the
# measuring times, in each language's words (--help wraps its lines).
case_ "--help: the positions, German"          0 "Reglers beginnen \(1 bis\$" "" --help
case_ "--help: the last position"              0 "^ +3200\)\.\$" "" --help
case_ "--help: the times, German"              0 "Messzeit in Sekunden: 5, 10, 15 oder 20\." "" --help
case_ "--help: the times, English"             0 "Measuring time in seconds: 5, 10, 15 or 20\." "" --lang en --help
case_ "--help: the times, Arabic"              0 "بالثواني: 5, 10, 15 أو 20\." "" --lang ar --help
case_ "--nuclide unknown"      2 "" "^betaspektrometer: Das Präparat „X-1“ gibt es nicht; möglich sind H-3, .*Pb-210\. Mehr mit --help\.\$" --nuclide X-1
case_ "--nuclide unknown, English" 2 "" "^betaspektrometer: There is no source “X-1”; choose one of H-3, .*\. See --help\.\$" --lang en --nuclide X-1
case_ "--position 0"           2 "" "^betaspektrometer: Die Stellung „0“ gibt es nicht; möglich sind ganze Zahlen von 1 bis 3200\." --position 0
case_ "--position 3201"        2 "" "^betaspektrometer: Die Stellung „3201“" --position 3201
case_ "--position not a number" 2 "" "^betaspektrometer: Die Stellung „12a“" --position 12a
case_ "--time 7"               2 "" "^betaspektrometer: Die Messzeit „7“ gibt es nicht; möglich sind 5, 10, 15, 20 \(Sekunden\)\." --time 7
case_ "--time without a value" 2 "" "^betaspektrometer: .*--time" --time
case_ "good lesson values"     2 "" "^Kein Bildschirm gefunden" --nuclide kr-85 --position 3200 --time 20
case_ "--colors pink"          2 "" "^betaspektrometer: Die Farben „pink“ gibt es nicht; möglich sind classic, projector\. Mehr mit --help\.\$" --colors pink
case_ "--sound loud, English"  2 "" "^betaspektrometer: .*“loud”.*on, off\. See --help\.\$" --lang en --sound loud
case_ "good colours and sound" 2 "" "^Kein Bildschirm gefunden" --colors projector --sound on
case_ "--apparatus perfect"    2 "" "^betaspektrometer: Die Apparatur „perfect“ gibt es nicht; möglich sind ideal, real\. Mehr mit --help\.\$" --apparatus perfect
case_ "--apparatus real"       2 "" "^Kein Bildschirm gefunden" --apparatus real
case_ "--seed with a space"    2 "" "^betaspektrometer: Den Startwert „physik 7b“ gibt es nicht; möglich sind 1 bis 32 Buchstaben, Ziffern und Bindestriche\. Mehr mit --help\.\$" --seed "physik 7b"
case_ "--seed physik-7b"       2 "" "^Kein Bildschirm gefunden" --seed physik-7b
case_ "--lock with a bad id"    2 "" "^betaspektrometer: Die Sperre „slider“ gibt es nicht; möglich sind nuclide, field, time, apparatus, lang, colors\. Mehr mit --help\.\$" --lock nuclide,slider
case_ "--hide with a bad id"    2 "" "^betaspektrometer: Den Teil „info“ gibt es nicht; verbergen lassen sich auswertung, curve, spectrum, daten, scan, background\. Mehr mit --help\.\$" --hide info
case_ "--lock and --hide good"  2 "" "^Kein Bildschirm gefunden" --lock nuclide,field --hide auswertung,curve
case_ "--check 3"              2 "" "^betaspektrometer: Die Selbstkontrolle „3“ gibt es nicht; möglich sind off, 1, 2, any\. Mehr mit --help\.\$" --check 3
case_ "--check any"            2 "" "^Kein Bildschirm gefunden" --check any
case_ "--help lists colours and sound" 0 "--colors <classic\|projector>.*" "" --help
# --help wins over what else is wrong, as the user asked for help.
case_ "--help with a bad language" 0 "^Aufruf:" "" --lang xx --help

# The system's language decides without --lang.
system_lang=en_US.UTF-8
case_ "English system"        0 "^Usage: " "" --help
case_ "English system, --lang de" 0 "^Aufruf: " "" --lang de --help
system_lang=fr_FR.UTF-8
case_ "French system: English" 0 "^Usage: " "" --help
system_lang=de_AT.UTF-8
case_ "Austrian system: German" 0 "^Aufruf: " "" --help

[ "$failed" -eq 0 ] && echo "all command line cases passed"
exit "$failed"
