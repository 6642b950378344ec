#pragma once

// The series leaves the program: as a CSV table, as a picture of a plot and
// as a printed one-page record. Each is made as bytes (or painted on any
// paint device), so that a file, a printer and a browser download share it.

#include "apparatus.h"
#include "presentation.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

class QPainter;
class QRectF;
class QWidget;

namespace lab {
class Experiment;
}

namespace dataexport {

// The settings the CSV heading and the record name beside the table.
struct Settings {
    QString nuclide;         // "P-32"; "X" for an unknown sample
    QString nuclideCaption;  // "Phosphor (P-32)"
    int measuringSeconds = 10;
    std::optional<double> backgroundRate;  // 1/s, only when a background rate is on
    std::optional<lab::ApparatusSettings> realApparatus;  // only while the real apparatus runs
    HiddenParts hidden;  // what the lesson hides stays out of the files too
    QDateTime when;
};

// The settings in force in the experiment: the unknown sample shows as "X",
// a background rate is named while it is on.
Settings settingsOf(const lab::Experiment &lab, const QDateTime &when = QDateTime::currentDateTime());

// The CSV file: a few lines naming the settings (and the self-check of an
// unknown sample: its tries, entries, result), an empty line, then the
// table of the Messreihe page with K and its error (sessionio/csv.h tells
// the separators).
QByteArray csv(const lab::Experiment &lab, const Settings &settings, const QLocale &locale);

enum class PlotFormat { Png, Svg, Pdf };
// By the file name's suffix; PNG unless it says svg or pdf.
PlotFormat plotFormat(const QString &fileName);
// Whether this build writes SVG (Qt Svg found when it was built).
bool svgAvailable();
// A plot widget as it shows: PNG at twice its size on the page colour of
// the profile it is shown in, SVG and PDF as vector drawings of its size.
QByteArray plotBytes(QWidget *plot, PlotFormat format, ColourProfile profile);

// The one-page record: title, date, settings, the self-check, the spectrum plot, the Kurie
// plot with its result where the chosen nuclide has usable points, and the
// table (as many rows as fit; the rest are counted).
void paintRecord(QPainter &p, const QRectF &page, const lab::Experiment &lab, const Settings &settings);
// The record as a PDF on A4.
QByteArray recordPdf(const lab::Experiment &lab, const Settings &settings);

} // namespace dataexport
