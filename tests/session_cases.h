/*
 * Builds the texts and expected results for tests of the session file reader. HandWritten is the
 * base, and edited derives nearly every other file from it by replacing a piece of its text, so
 * its exact spacing, line breaks and key order matter to the cases below. Each named variant has a
 * function that builds the lab::Session it should open as, starting from handWrittenSession and
 * changing the fields the variant adds. goodFiles and badFiles collect tagged cases, the bad ones
 * with their full German message. The variants are filled during static initialisation, so
 * HandWritten must stay defined above them.
 */
#pragma once

// Session files for the tests: one written by hand, files that must open
// and files that must not, each with the message it gives.

#include "sessionfile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <random>

namespace cases {

// As a teacher might type it: own key order and spacing, whole numbers
// with a point, B and Ek rounded as the table shows them or left out.
inline const QByteArray HandWritten = R"({
  "version": 1,
  "format": "betaspektrometer-sitzung",
  "measuringTime": 15,
  "nuclide": "Kr-85",
  "position": 412,
  "options": {},
  "rows": [
    {"nuclide": "Kr-85", "position": 412, "seconds": 15, "counts": 301},
    {"counts": 123, "seconds": 10.0, "position": 1000, "nuclide": "P-32",
     "tesla": 0.1, "energy": 0.5239}
  ]
}
)";

// What HandWritten holds.
inline lab::Session handWrittenSession()
{
    // Only values that the text gives are set. The file has an empty options object and no
    // apparatus, scan, fit range or lesson, so those fields stay as a default-constructed
    // lab::Session has them. The variants below build on this, so a value changed here changes
    // what each of them expects.
    lab::Session s;
    s.nuclide = "Kr-85";
    s.position = 412;
    s.measuringSeconds = 15;
    // The second row stands in the file with its keys in another order and 10.0 for its seconds,
    // yet it must come out as the plain values 1000, 10 and 123. The file's rounded 0.1 and 0.5239
    // for B and Ek are not passed on here: according to the messages in badFiles the program
    // calculates these itself, for example 0.523948 MeV for this row.
    s.rows = {lab::sessionRow("Kr-85", 412, 15, 301), lab::sessionRow("P-32", 1000, 10, 123)};
    // The file has no key for a row's number; rows count from 1 in the order of the list, the same
    // count that the messages use in "Messung 1" and "Messung 2".
    s.rows[0].number = 1;
    s.rows[1].number = 2;
    return s;
}

// HandWritten with its first `from` replaced by `to`.
inline QByteArray edited(const char *from, const char *to, QByteArray text = HandWritten)
{
    // The search is for bytes, not for JSON keys, and the first match wins. "position": 412,
    // stands both at the top level and in the first row, so an edit of it changes the slider
    // position of the session and leaves the row alone. To reach a row, use text found only there,
    // such as "counts": 301} for the first or "counts": 123 for the second.
    const qsizetype at = text.indexOf(from);
    // A pattern that no longer occurs, perhaps after a change to the spacing of HandWritten, stops
    // a build with assertions here, before a case can be built from a wrong place in the text.
    Q_ASSERT(at >= 0);
    // The text was taken by value, so HandWritten itself stays as it is, and the result can be
    // passed in as the text of another call to make several edits; the innermost is then done
    // first. Only the matched bytes go, so a comma inside the pattern has to be given again in the
    // replacement.
    return text.replace(at, qsizetype(qstrlen(from)), to);
}

// HandWritten with its two rows replaced by n equal ones, for testing the limit on the number of
// rows. The rows leave out B and Ek, which a file may do, and are otherwise valid, so only their
// number can be at fault. With n = 0 the list is empty.
inline QByteArray manyRows(int n)
{
    QByteArray rows;
    // The comma goes in front of each row but the first, because JSON allows none after the last:
    // n = 2 gives one row, a comma and one row.
    for (int i = 0; i < n; ++i)
        rows += QByteArray(i ? "," : "") + R"({"nuclide": "P-32", "position": 1000, "seconds": 10, "counts": 80})";
    // The pattern spans both rows with the line breaks and indentation between them, so it must
    // match HandWritten byte for byte. It starts at the first brace and ends at the last one
    // inside the list, which leaves the square brackets in place around the new rows.
    return edited(R"({"nuclide": "Kr-85", "position": 412, "seconds": 15, "counts": 301},
    {"counts": 123, "seconds": 10.0, "position": 1000, "nuclide": "P-32",
     "tesla": 0.1, "energy": 0.5239})",
                  rows.constData());
}

// One case for a data-driven test. The lists below fill it by position, so the order of the fields
// matters.
struct File {
    // Says in words what is special about the file, so that a failing case can be told from the
    // others; it points to a string literal and owns nothing.
    const char *tag;
    // The file's raw content, kept as bytes because some cases are not valid UTF-8 or not text at
    // all. A plain literal placed here is taken up to its first zero byte.
    QByteArray bytes;
    QString problem;  // what fromJson says; empty for files that open
};

// HandWritten with the real apparatus, given in part, and a row of its counter.
inline const QByteArray RealApparatus = edited(
    R"("options": {},)", R"("options": {"background": true, "backgroundRate": 0.3}, "apparatus": {"kind": "real", "activity": 1000},)",
    edited(R"("counts": 301})", R"("counts": 301, "counter": "real"})"));

// What RealApparatus holds.
inline lab::Session realApparatusSession()
{
    // The variant changes nothing that HandWritten already gives, so its session serves as the
    // base and only the added values follow.
    lab::Session s = handWrittenSession();
    s.options.background = true;
    s.options.backgroundRate = 0.3;
    // The file names just the kind and the activity. The other properties of the apparatus, such
    // as window thickness, momentum width and dead time, must keep their defaults, which this
    // session has because they are not set here.
    s.apparatus.kind = lab::ApparatusKind::Real;
    s.apparatus.activity = 1000;
    // Only the first row carries the counter key in the file. The second keeps whatever
    // lab::sessionRow gave it, which checks that the counter belongs to a row and does not follow
    // from the apparatus of the session.
    s.rows[0].counter = model::Counter::Real;
    return s;
}

// HandWritten with the lesson tools' values and a fit range, the scan given
// in part.
inline const QByteArray LessonTools = edited(
    R"("options": {},)",
    R"("options": {}, "scan": {"to": 2400, "step": 50, "fast": true}, "backgroundSeconds": 90,
  "fitRange": {"from": 0.25, "to": 1.2},)");

// What LessonTools holds.
inline lab::Session lessonToolsSession()
{
    // The scan object in the file leaves out "from" and "measuringTime", so both stay at their
    // defaults here. A reader that cleared the missing ones to zero would not give this session.
    lab::Session s = handWrittenSession();
    s.scan.to = 2400;
    s.scan.step = 50;
    s.scan.fast = true;
    s.backgroundSeconds = 90;
    // Lower end first, then upper, in MeV. Unlike the scan, a fit range cannot be given in part:
    // badFiles has one without its upper end, which must be refused, and one whose upper end lies
    // below the lower.
    s.fitRange = lab::FitRange{0.25, 1.2};
    return s;
}

// HandWritten as a lesson's start: a class seed, locks and hidden parts.
inline const QByteArray Lesson = edited(
    R"("options": {},)",
    R"("options": {}, "lesson": {"seed": "Physik-7b", "lock": ["nuclide", "lang"], "hide": ["curve"]},)");

// What Lesson holds.
inline lab::Session lessonSession()
{
    lab::Session s = handWrittenSession();
    // The order is seed, locked controls, hidden parts. The seed has nine characters and a hyphen,
    // within the rule of 1 to 32 letters, digits and hyphens; badFiles holds the opposite case, "7
    // b" with a blank. The names stand in the same order as in the file.
    s.lesson = lab::Session::Lesson{"Physik-7b", {"nuclide", "lang"}, {"curve"}};
    return s;
}

// Files that open, and what they hold as far as it differs from HandWritten.
inline QList<File> goodFiles()
{
    QByteArray crlf = HandWritten;
    // Double blanks occur in HandWritten only as indentation, so no value changes. Four blanks
    // become two tabs, and the five before "tesla" become two tabs and one blank, which JSON also
    // takes as white space.
    crlf.replace("\n", "\r\n").replace("  ", "\t");
    // Each of these must open as the same session as HandWritten, so their problem is empty. The
    // one from a later version puts unknown keys at the top level, in the options and in a row,
    // and "nullrate" there must not be taken for "backgroundRate". The long list has 200001 zeros,
    // about 400 kB: a value that is long but flat must be skipped, in contrast to the deep nesting
    // in badFiles.
    return {
        {"written by hand", HandWritten, {}},
        {"Windows line ends and tabs", crlf, {}},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + HandWritten, {}},
        {"from a later version, with keys this one does not know",
         edited(R"("options": {},)",
                R"("options": {"nullrate": 0.3, "mode": {"unknown": true}}, "saved": "2031-04-01", "comments": [1, 2],)",
                edited(R"("version": 1)", R"("version": 4)",
                       edited(R"("counts": 301})", R"("counts": 301, "note": "Fenster offen"})"))),
         {}},
        {"no options", edited("\"options\": {},\n", ""), {}},
        {"a long list under an unknown key",
         edited(R"("options": {},)", ("\"extra\": [" + QByteArray("0,").repeated(200000) + "0],").constData()), {}},
    };
}

// Bytes that look like a picture opened by mistake: the eight-byte PNG signature, then 4000
// pseudo-random bytes, 4008 in all.
inline QByteArray junk()
{
    // The fixed seed gives the same bytes in each run. The C++ standard lays down the output of
    // mt19937 but not that of the distributions, so the low byte is taken directly to get the same
    // file on every platform.
    std::mt19937 engine(7);
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    for (int i = 0; i < 4000; ++i)
        bytes += char(engine() & 0xff);
    return bytes;
}

// Valid JSON apart from its depth: the 100000 opening brackets are all closed again, and the file
// is about 200 kB, far below the size limit. So the refusal can come only from the nesting, and a
// reader that calls itself for each level without a limit could run out of stack here.
inline QByteArray deeplyNested()
{
    return edited(R"("options": {},)", ("\"options\": {\"a\": " + QByteArray(100000, '[') + QByteArray(100000, ']') + "},").constData());
}

// Files that must not open, with what is wrong in them.
inline QList<File> badFiles()
{
    // The shared start of the messages for files that are not sessions at all; each case adds its
    // own ending, from the colon to the full stop.
    const QString intro = QStringLiteral("Sie ist keine Sitzungsdatei dieses Programms");
    return {
        {"empty", "", "Sie ist leer."},
        {"only blanks and line ends", " \n\t\r\n ", "Sie ist leer."},
        {"cut off in the middle", HandWritten.left(HandWritten.indexOf("\"counts\": 123")),
         "Sie endet mitten im Text (Zeile 10): vermutlich wurde sie nicht vollständig gespeichert oder kopiert."},
        {"cut off after the last row", HandWritten.left(HandWritten.lastIndexOf(']') + 1),
         "Sie endet mitten im Text (Zeile 12): vermutlich wurde sie nicht vollständig gespeichert oder kopiert."},
        {"binary junk", junk(), intro + ": ihr Inhalt ist kein JSON-Text."},
        {"plain text", "Messreihe vom Dienstag\n", intro + ": ihr Inhalt ist kein JSON-Text."},
        {"UTF-16 text from a Windows editor", "\xFF\xFE{\0\"\0", 
         "Sie ist als UTF-16-Text gespeichert; das Programm liest nur UTF-8. Im Texteditor beim Speichern die "
         "Codierung UTF-8 wählen."},
        {"a list, not an object", "[1, 2, 3]",
         intro + ": ihr JSON-Text ist kein Objekt mit geschweiften Klammern."},
        {"JSON of another program", R"({"name": "Einkaufsliste", "items": []})",
         intro + ": die Angabe „format“ fehlt."},
        {"another format", edited("betaspektrometer-sitzung", "tabelle"),
         intro + ": als „format“ steht „tabelle“ darin statt „betaspektrometer-sitzung“."},
        {"version as text", edited(R"("version": 1)", R"("version": "1")"),
         "Die Versionsnummer des Dateiformats („version“) muss eine ganze Zahl von 1 bis 1000000 sein; in der "
         "Datei steht „1“."},
        {"version 0", edited(R"("version": 1)", R"("version": 0)"),
         "Die Versionsnummer des Dateiformats („version“) muss eine ganze Zahl von 1 bis 1000000 sein; in der "
         "Datei steht 0."},
        {"nuclide that does not exist", edited(R"("nuclide": "Kr-85",)", R"("nuclide": "Kr-86",)"),
         "Das gewählte Präparat („nuclide“) muss eines der Präparate des Programms sein (H-3, C-14, P-32, Kr-85, "
         "Ar-42, Ar-41, I-131, Cs-137, Y-90, Pb-210); in der Datei steht „Kr-86“."},
        {"nuclide as a number", edited(R"("nuclide": "Kr-85",)", R"("nuclide": 85,)"),
         "Das gewählte Präparat („nuclide“) muss eines der Präparate des Programms sein (H-3, C-14, P-32, Kr-85, "
         "Ar-42, Ar-41, I-131, Cs-137, Y-90, Pb-210); in der Datei steht 85."},
        {"nuclide missing", edited("\"nuclide\": \"Kr-85\",\n", ""),
         "Das gewählte Präparat („nuclide“) fehlt."},
        {"position 0", edited(R"("position": 412,)", R"("position": 0,)"),
         "Die Stellung des Magnetfeldes („position“) muss eine ganze Zahl von 1 bis 3200 sein; in der Datei "
         "steht 0."},
        {"position 99999", edited(R"("position": 412,)", R"("position": 99999,)"),
         "Die Stellung des Magnetfeldes („position“) muss eine ganze Zahl von 1 bis 3200 sein; in der Datei "
         "steht 99999."},
        {"position between two steps", edited(R"("position": 412,)", R"("position": 412.5,)"),
         "Die Stellung des Magnetfeldes („position“) muss eine ganze Zahl von 1 bis 3200 sein; in der Datei "
         "steht 412,5."},
        {"position as text", edited(R"("position": 412,)", R"("position": "412",)"),
         "Die Stellung des Magnetfeldes („position“) muss eine ganze Zahl von 1 bis 3200 sein; in der Datei "
         "steht „412“."},
        {"position null", edited(R"("position": 412,)", R"("position": null,)"),
         "Die Stellung des Magnetfeldes („position“) muss eine ganze Zahl von 1 bis 3200 sein; in der Datei "
         "steht null."},
        {"measuring time of 7 s", edited(R"("measuringTime": 15)", R"("measuringTime": 7)"),
         "Die gewählte Messzeit in Sekunden („measuringTime“) muss 5, 10, 15 oder 20 sein; in der Datei steht 7."},
        {"measuring time far out of range", edited(R"("measuringTime": 15)", R"("measuringTime": -1e300)"),
         "Die gewählte Messzeit in Sekunden („measuringTime“) muss 5, 10, 15 oder 20 sein; in der Datei steht "
         "-1E+300."},
        {"lesson as a list", edited(R"("options": {},)", R"("options": {}, "lesson": ["seed"],)"),
         "Die Einstellung der Unterrichtsstunde („lesson“) muss ein JSON-Objekt sein; in der Datei steht eine Liste."},
        {"a class seed with a blank", edited(R"("options": {},)", R"("options": {}, "lesson": {"seed": "7 b"},)"),
         "Der Startwert der Klasse („seed“) muss aus 1 bis 32 Buchstaben, Ziffern und Bindestrichen bestehen; in "
         "der Datei steht „7 b“."},
        {"locks as one text", edited(R"("options": {},)", R"("options": {}, "lesson": {"lock": "nuclide,field"},)"),
         "Die Liste der gesperrten Bedienelemente („lock“) muss eine Liste von Namen sein; in der Datei steht "
         "„nuclide,field“."},
        {"a hidden part as a number", edited(R"("options": {},)", R"("options": {}, "lesson": {"hide": ["curve", 3]},)"),
         "Die Liste der ausgeblendeten Teile („hide“) muss eine Liste von Namen sein; in der Datei steht eine Liste."},
        {"options as a list", edited(R"("options": {})", R"("options": [])"),
         "Die Liste der Einstellungen („options“) muss ein JSON-Objekt sein; in der Datei steht eine Liste."},
        {"background rate below zero", edited(R"("options": {})", R"("options": {"background": true, "backgroundRate": -1})"),
         "Die Nullrate in 1/s („backgroundRate“) muss eine Zahl von 0 bis 100 sein; in der Datei steht -1."},
        {"background rate of a thousand", edited(R"("options": {})", R"("options": {"backgroundRate": 1000})"),
         "Die Nullrate in 1/s („backgroundRate“) muss eine Zahl von 0 bis 100 sein; in der Datei steht 1000."},
        {"background switch as text", edited(R"("options": {})", R"("options": {"background": "ja"})"),
         "Der Schalter für die Nullrate („background“) muss true oder false sein; in der Datei steht „ja“."},
        {"unknown-sample switch as a number", edited(R"("options": {})", R"("options": {"hidden": 1})"),
         "Der Schalter für die unbekannte Probe X („hidden“) muss true oder false sein; in der Datei steht 1."},
        {"apparatus as a list", edited(R"("options": {},)", R"("options": {}, "apparatus": ["real"],)"),
         "Die Beschreibung der Apparatur („apparatus“) muss ein JSON-Objekt sein; in der Datei steht eine Liste."},
        {"an apparatus the program does not have", edited(R"("options": {},)", R"("options": {}, "apparatus": {"kind": "echt"},)"),
         "Die Art der Apparatur („kind“) muss „ideal“ oder „real“ sein; in der Datei steht „echt“."},
        {"end window thinner than nothing",
         edited(R"("options": {},)", R"("options": {}, "apparatus": {"kind": "real", "windowThickness": -1},)"),
         "Die Dicke des Zählrohrfensters in mg/cm² („windowThickness“) muss eine Zahl von 0 bis 20 sein; in der "
         "Datei steht -1."},
        {"momentum window of half the momentum", edited(R"("options": {},)", R"("options": {}, "apparatus": {"momentumWidth": 0.5},)"),
         "Die relative Breite Δp/p des Impulsfensters („momentumWidth“) muss eine Zahl von 0,005 bis 0,2 sein; in "
         "der Datei steht 0,5."},
        {"dead time as text", edited(R"("options": {},)", R"("options": {}, "apparatus": {"deadTime": "0,1"},)"),
         "Die Totzeit des Zählrohrs in Sekunden („deadTime“) muss eine Zahl von 0 bis 0,001 sein; in der Datei "
         "steht „0,1“."},
        {"a source without activity", edited(R"("options": {},)", R"("options": {}, "apparatus": {"activity": 0},)"),
         "Die Aktivität des Präparats in kBq („activity“) muss eine Zahl von 1 bis 10000 sein; in der Datei steht 0."},
        {"scan as a number", edited(R"("options": {},)", R"("options": {}, "scan": 100,)"),
         "Die Einstellung der automatischen Messreihe („scan“) muss ein JSON-Objekt sein; in der Datei steht 100."},
        {"scan from position 0", edited(R"("options": {},)", R"("options": {}, "scan": {"from": 0},)"),
         "Die erste Stellung der automatischen Messreihe („from“) muss eine ganze Zahl von 1 bis 3200 sein; in der "
         "Datei steht 0."},
        {"scan to beyond the slider", edited(R"("options": {},)", R"("options": {}, "scan": {"to": 3201},)"),
         "Die letzte Stellung der automatischen Messreihe („to“) muss eine ganze Zahl von 1 bis 3200 sein; in der "
         "Datei steht 3201."},
        {"scan step 0", edited(R"("options": {},)", R"("options": {}, "scan": {"step": 0},)"),
         "Die Schrittweite der automatischen Messreihe („step“) muss eine ganze Zahl von 1 bis 3200 sein; in der "
         "Datei steht 0."},
        {"scan step as text", edited(R"("options": {},)", R"("options": {}, "scan": {"step": "100"},)"),
         "Die Schrittweite der automatischen Messreihe („step“) muss eine ganze Zahl von 1 bis 3200 sein; in der "
         "Datei steht „100“."},
        {"scan of 7 s per point", edited(R"("options": {},)", R"("options": {}, "scan": {"measuringTime": 7},)"),
         "Die Messzeit je Punkt der automatischen Messreihe in Sekunden („measuringTime“) muss 5, 10, 15 oder 20 "
         "sein; in der Datei steht 7."},
        {"scan tempo as a number", edited(R"("options": {},)", R"("options": {}, "scan": {"fast": 1},)"),
         "Der Schalter für den Zeitraffer („fast“) muss true oder false sein; in der Datei steht 1."},
        {"background measurement of no time", edited(R"("options": {},)", R"("options": {}, "backgroundSeconds": 0,)"),
         "Die Dauer einer Nullratenmessung in Sekunden („backgroundSeconds“) muss eine ganze Zahl von 1 bis 3600 "
         "sein; in der Datei steht 0."},
        {"background measurement over an hour", edited(R"("options": {},)", R"("options": {}, "backgroundSeconds": 3601,)"),
         "Die Dauer einer Nullratenmessung in Sekunden („backgroundSeconds“) muss eine ganze Zahl von 1 bis 3600 "
         "sein; in der Datei steht 3601."},
        {"background measurement of part seconds", edited(R"("options": {},)", R"("options": {}, "backgroundSeconds": 60.5,)"),
         "Die Dauer einer Nullratenmessung in Sekunden („backgroundSeconds“) muss eine ganze Zahl von 1 bis 3600 "
         "sein; in der Datei steht 60,5."},
        {"fit range as a list", edited(R"("options": {},)", R"("options": {}, "fitRange": [0.2, 1.2],)"),
         "Der Anpassungsbereich der Auswertung („fitRange“) muss ein JSON-Objekt sein; in der Datei steht eine "
         "Liste."},
        {"fit range without its upper end", edited(R"("options": {},)", R"("options": {}, "fitRange": {"from": 0.2},)"),
         "Die obere Grenze des Anpassungsbereichs in MeV („to“) fehlt."},
        {"fit range below zero", edited(R"("options": {},)", R"("options": {}, "fitRange": {"from": -0.1, "to": 1.2},)"),
         "Die untere Grenze des Anpassungsbereichs in MeV („from“) muss eine Zahl von 0 bis 3 sein; in der Datei "
         "steht -0,1."},
        {"fit range beyond the tube's energies", edited(R"("options": {},)", R"("options": {}, "fitRange": {"from": 0.2, "to": 30},)"),
         "Die obere Grenze des Anpassungsbereichs in MeV („to“) muss eine Zahl von 0 bis 3 sein; in der Datei "
         "steht 30."},
        {"fit range end as text", edited(R"("options": {},)", R"("options": {}, "fitRange": {"from": "0,2", "to": 1.2},)"),
         "Die untere Grenze des Anpassungsbereichs in MeV („from“) muss eine Zahl von 0 bis 3 sein; in der Datei "
         "steht „0,2“."},
        {"fit range upside down", edited(R"("options": {},)", R"("options": {}, "fitRange": {"from": 1.2, "to": 0.6},)"),
         "Die obere Grenze des Anpassungsbereichs in MeV („to“) darf nicht unter der unteren Grenze (1,2) liegen; in "
         "der Datei steht 0,6."},
        {"a row of a counter the program does not have", edited(R"("counts": 301})", R"("counts": 301, "counter": "Geiger"})"),
         "Messung 1: Der Zähler („counter“) muss „ideal“ oder „real“ sein; in der Datei steht „Geiger“."},
        {"background row marked with a number", edited(R"("counts": 301})", R"("counts": 301, "background": 1})"),
         "Messung 1: Die Kennzeichnung als Nullratenmessung („background“) muss true oder false sein; in der Datei "
         "steht 1."},
        {"no rows", edited(R"("rows")", R"("Zeilen")"), "Die Messreihe („rows“) fehlt."},
        {"rows as an object", edited(R"("rows": [)", R"("rows": {"a": [)", edited("  ]\n}", "  ]}\n}")),
         "Die Messreihe („rows“) muss eine Liste von Messungen sein; in der Datei steht ein Objekt."},
        {"a row that is a number", edited(R"({"nuclide": "Kr-85", "position": 412, "seconds": 15, "counts": 301})", "42"),
         "Messung 1 ist kein JSON-Objekt, sondern 42."},
        {"counts below zero", edited(R"("counts": 123)", R"("counts": -5)"),
         "Messung 2: Die Zahl der Impulse N („counts“) muss eine ganze Zahl von 0 bis 1000000000 sein; in der "
         "Datei steht -5."},
        {"counts not whole", edited(R"("counts": 123)", R"("counts": 12.5)"),
         "Messung 2: Die Zahl der Impulse N („counts“) muss eine ganze Zahl von 0 bis 1000000000 sein; in der "
         "Datei steht 12,5."},
        {"counts far too many", edited(R"("counts": 123)", R"("counts": 1e300)"),
         "Messung 2: Die Zahl der Impulse N („counts“) muss eine ganze Zahl von 0 bis 1000000000 sein; in der "
         "Datei steht 1E+300."},
        {"counts beyond any double", edited(R"("counts": 123)", R"("counts": 1e400)"),
         "In Zeile 10 steht ein Wert, den das Programm nicht lesen kann. Zahlen stehen in Ziffern mit Dezimalpunkt "
         "(etwa 0.52) und in vernünftiger Größe, Texte in Anführungszeichen."},
        {"counts NaN", edited(R"("counts": 123)", R"("counts": NaN)"),
         "In Zeile 10 steht ein Wert, den das Programm nicht lesen kann. Zahlen stehen in Ziffern mit Dezimalpunkt "
         "(etwa 0.52) und in vernünftiger Größe, Texte in Anführungszeichen."},
        {"counts Infinity", edited(R"("counts": 123)", R"("counts": Infinity)"),
         "In Zeile 10 steht ein Wert, den das Programm nicht lesen kann. Zahlen stehen in Ziffern mit Dezimalpunkt "
         "(etwa 0.52) und in vernünftiger Größe, Texte in Anführungszeichen."},
        {"a word for a number", edited(R"("counts": 123)", R"("counts": viele)"), "In Zeile 10 steht ein Wert, den das Programm nicht lesen kann. Zahlen stehen in Ziffern mit Dezimalpunkt "
         "(etwa 0.52) und in vernünftiger Größe, Texte in Anführungszeichen."},
        {"a decimal comma", edited(R"("tesla": 0.1)", R"("tesla": 0,1)"),
         "In Zeile 11 ist ihr Text kein gültiges JSON. Zahlen stehen dort in Ziffern mit Dezimalpunkt (etwa 0.52), "
         "Texte in Anführungszeichen, Einträge durch Kommas getrennt."},
        {"a missing comma", edited(R"("counts": 301})", R"("counts": 301})" "\n" R"({"nuclide": "P-32"})"),
         "In Zeile 10 ist ihr Text kein gültiges JSON. Zahlen stehen dort in Ziffern mit Dezimalpunkt (etwa 0.52), "
         "Texte in Anführungszeichen, Einträge durch Kommas getrennt."},
        {"counts as true", edited(R"("counts": 123)", R"("counts": true)"),
         "Messung 2: Die Zahl der Impulse N („counts“) muss eine ganze Zahl von 0 bis 1000000000 sein; in der "
         "Datei steht true."},
        {"no measuring time in a row", edited(R"( "seconds": 15,)", ""),
         "Messung 1: Die Messzeit t in Sekunden („seconds“) fehlt."},
        {"measuring time 0 in a row", edited(R"("seconds": 15,)", R"("seconds": 0,)"),
         "Messung 1: Die Messzeit t in Sekunden („seconds“) muss eine Zahl über 0 und höchstens 3600 sein; in der "
         "Datei steht 0."},
        {"measuring time of a year in a row", edited(R"("seconds": 15,)", R"("seconds": 31536000,)"),
         "Messung 1: Die Messzeit t in Sekunden („seconds“) muss eine Zahl über 0 und höchstens 3600 sein; in der "
         "Datei steht 31536000."},
        {"row position out of range", edited(R"("position": 1000)", R"("position": 3201)"),
         "Messung 2: Die Stellung des Magnetfeldes („position“) muss eine ganze Zahl von 1 bis 3200 sein; in der "
         "Datei steht 3201."},
        {"row of a nuclide that does not exist", edited(R"("nuclide": "P-32")", R"("nuclide": "P-33")"),
         "Messung 2: Das Präparat („nuclide“) muss eines der Präparate des Programms sein (H-3, C-14, P-32, Kr-85, "
         "Ar-42, Ar-41, I-131, Cs-137, Y-90, Pb-210); in der Datei steht „P-33“."},
        {"B that does not fit the position", edited(R"("tesla": 0.1)", R"("tesla": 0.2)"),
         "Messung 2: Die Flussdichte B in Tesla („tesla“) passt nicht zu Präparat und Stellung; das Programm "
         "berechnet 0,1 T; in der Datei steht 0,2."},
        {"Ek that does not fit the position", edited(R"("energy": 0.5239)", R"("energy": 1.5)"),
         "Messung 2: Die Energie Ek in MeV („energy“) passt nicht zu Präparat und Stellung; das Programm berechnet "
         "0,523948 MeV; in der Datei steht 1,5."},
        {"B as text", edited(R"("tesla": 0.1)", R"("tesla": "0,1")"),
         "Messung 2: Die Flussdichte B in Tesla („tesla“) passt nicht zu Präparat und Stellung; das Programm "
         "berechnet 0,1 T; in der Datei steht „0,1“."},
        {"brackets nested very deep", deeplyNested(),
         intro + ": ihre Klammern sind viel zu tief ineinander verschachtelt."},
        {"more rows than the limit", manyRows(lab::MaxSessionRows + 1),
         QStringLiteral("Die Messreihe hat %1 Messungen; das Programm öffnet höchstens %2.")
             .arg(lab::MaxSessionRows + 1)
             .arg(lab::MaxSessionRows)},
        {"larger than the size limit",
         edited(R"("options": {},)", ("\"options\": {}," + QByteArray(sessionio::MaxFileBytes, ' ')).constData()),
         "Sie ist größer als 16 MB; eine Sitzungsdatei dieses Programms ist viel kleiner."},
    };
}

} // namespace cases
