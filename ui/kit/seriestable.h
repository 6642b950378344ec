#pragma once

// The series table's texts, as the Messreihe page, the clipboard, the CSV
// file, the printed record and the browser's layer show them: headings and
// cells, numbers in a given locale.

#include <QList>
#include <QLocale>
#include <QStringList>

namespace lab {
class Experiment;
struct SeriesTable;
struct TableRow;
}

namespace kit {

QStringList seriesHeadings(const lab::SeriesTable &table);
// The cells of one row; with a measured background also the net rate and
// its error (empty for a background row).
QStringList seriesCells(const lab::SeriesTable &table, const lab::TableRow &row, const QLocale &locale);
// The table as lines of cells, heading first, with or without the Kurie
// columns K and its error.
QList<QStringList> seriesTableLines(const lab::Experiment &lab, const QLocale &locale, bool withKurie = true);

} // namespace kit
