#pragma once

// The session file: a lab::Session as JSON text, and back. Bytes in, bytes
// out, so that a file on disk and a browser upload or download share one
// reader and one writer. Needs Qt Core only (the fuzz target links no GUI).
//
//   {
//     "format": "betaspektrometer-sitzung",   required, exactly this
//     "version": 2,                            required, whole number >= 1
//     "nuclide": "P-32",                       chosen nuclide, id as in the table
//     "position": 1000,                        slider, 1..3200
//     "measuringTime": 10,                     seconds: 5, 10, 15 or 20
//     "options": { "background": false,        background pulses (Nullrate) on or off,
//                  "backgroundRate": 0.5,      their rate in 1/s, 0..100,
//                  "hidden": false },          unknown sample "X"; each may be left out
//     "apparatus": { "kind": "ideal",          the ideal or the "real" apparatus,
//                    "windowThickness": 2,     the end window, mg/cm², 0..20,
//                    "momentumWidth": 0.05,    Δp/p of the momentum window, 0.005..0.2,
//                    "deadTime": 0.0001,       the tube's dead time, s, 0..0.001,
//                    "activity": 370 },        the source, kBq, 1..10000;
//                                              each may be left out (lab/apparatus.h);
//                                              without it the apparatus is ideal
//     "scan": { "from": 100, "to": 3000,       the automatic scan as set up: slider 1..3200,
//               "step": 100,                   step 1..3200,
//               "measuringTime": 10,           seconds per point: 5, 10, 15 or 20,
//               "fast": false },               "Zeitraffer"; each may be left out
//     "backgroundSeconds": 60,                 a background measurement's length, 1..3600 s
//     "fitRange": { "from": 0.6, "to": 1.4 },  the user's Kurie fit range, MeV, 0 <= from <= to <= 3,
//                                              both ends; left out for the default range
//     "lesson": { "seed": "physik-7b",        what a lesson fixes, as its link names it: the class
//                 "lock": ["nuclide"],        seed (1..32 letters, digits, hyphens), the locked
//                 "hide": ["auswertung"] },   controls and the hidden parts (lock= and hide= ids);
//                                              each may be left out; applied after the values,
//                                              locks last
//     "rows": [ { "nuclide": "P-32", "position": 1000, "seconds": 10,
//                 "counts": 123, "tesla": 0.1, "energy": 0.523948 },
//               { ..., "background": true },   a background-only row (Nullrate)
//               { ..., "counter": "real" }, ... ]   counted by the real tube ("ideal" if left out)
//   }
//
// Key order and white space are free; keys this version does not know are
// skipped, so a file from a later version opens as far as this one
// understands it, and a higher "version" is accepted. A version only adds
// optional keys: version 2 added "scan", "backgroundSeconds" and
// "fitRange", which a version 1 file lacks (it opens with their defaults)
// and a version 1 program skips; version 3 added "lesson". A row's B ("tesla") and Ek ("energy") are written for the
// reader of the file; the program computes them again from nuclide and
// position, and a file whose values differ from those by more than the
// table's rounding is refused, so an edited field cannot make a row lie.

#include "session.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace sessionio {

inline constexpr char FormatName[] = "betaspektrometer-sitzung";
constexpr int FormatVersion = 3;
// The file name suffix, and the MIME type the desktop entry registers.
inline constexpr char FileSuffix[] = "betaspek";
inline constexpr char MimeType[] = "application/x-betaspektrometer-sitzung";

// Files above this size are refused before they are read. A session of
// MaxSessionRows rows as this program writes it takes about 10 MB.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

// Limits of a row's values: an hour of measuring and a billion counts lie far
// beyond any real measurement and keep every sum of the analysis finite.
constexpr double MaxRowSeconds = 3600;
constexpr long MaxRowCounts = 1000000000;

QByteArray toJson(const lab::Session &session);

// A session read from bytes, or one German sentence or two on what is wrong
// (for a teacher: which value, where, what is allowed).
struct Loaded {
    std::optional<lab::Session> session;
    QString problem;
};
Loaded fromJson(const QByteArray &bytes);

// The bytes of a file, read only when its size is within MaxFileBytes (a
// device that does not tell its size is read no further than that).
struct FileBytes {
    std::optional<QByteArray> bytes;
    QString problem;
};
FileBytes readFile(const QString &path);

// readFile, then fromJson.
Loaded loadFile(const QString &path);

// Writes all bytes or nothing (the old file stays on failure); an empty
// string on success, else the problem in German.
QString writeFile(const QString &path, const QByteArray &bytes);

// The message for a file that did not load: "Die Datei „name“ lässt sich
// nicht öffnen. " and the problem.
QString openProblem(const QString &fileName, const QString &problem);

// "16 MB": the size limit as the messages name it.
QString sizeLimitText();

// The ids of the program's nuclides, as files and links name them:
// "H-3, C-14, …", in the table's order.
QString nuclideList();

} // namespace sessionio
