/*
 * Builds the series table as rows of text, the same for screen, clipboard and files.
 * seriesTableLines takes one table from the experiment and puts the heading before the rows.
 * Headings and cells have to keep the same order and grow under the same conditions: nine columns,
 * two more with a measured background, and two more for the Kurie variable.
 */
#include "seriestable.h"

#include "analysistext.h"
#include "experiment.h"
#include "language.h"
#include "pagekit.h"

#include <QCoreApplication>

namespace kit {

QStringList seriesHeadings(const lab::SeriesTable &table)
{
    // Built when asked, after the translations are installed.
    QStringList h = {
        QCoreApplication::translate("SeriesPage", "Nr."), QCoreApplication::translate("SeriesPage", "Präparat"), QCoreApplication::translate("SeriesPage", "Stellung"),
        QCoreApplication::translate("SeriesPage", "B in T"), QCoreApplication::translate("SeriesPage", "Ek in MeV"), QCoreApplication::translate("SeriesPage", "t in s"),
        QCoreApplication::translate("SeriesPage", "N"), QCoreApplication::translate("SeriesPage", "N/t in 1/s"), QCoreApplication::translate("SeriesPage", "ΔN/t in 1/s"),
    };
    // The same condition as in seriesCells; if they differed, the columns after it would slip.
    if (table.background.measured)
        h << QCoreApplication::translate("SeriesPage", "netto in 1/s") << QCoreApplication::translate("SeriesPage", "Δnetto in 1/s");
    return h;
}

QStringList seriesCells(const lab::SeriesTable &table, const lab::TableRow &row, const QLocale &l)
{
    // Must point to a series row; it is used without a test.
    const model::SeriesRow &r = *row.row;
    QStringList c = {
        QString::number(r.number),
        r.background ? QCoreApplication::translate("SeriesPage", "Nullrate") : QString::fromStdString(row.shownName),
        QString::number(r.position),
        l.toString(r.tesla, 'f', 4),
        l.toString(r.energy, 'f', 4),
        l.toString(r.seconds, 'f', 1),
        QString::number(r.counts),
        l.toString(row.rate, 'f', 2),
        l.toString(row.uncertainty, 'f', 2),
    };
    if (table.background.measured) {
        // Tested on the net rate alone, so the net error must be set whenever the rate is. The
        // blank cells keep the Kurie columns in place.
        if (row.net)
            c << l.toString(*row.net, 'f', 2) << l.toString(*row.netUncertainty, 'f', 2);
        else
            c << QString() << QString();
    }
    return c;
}

QList<QStringList> seriesTableLines(const lab::Experiment &lab, const QLocale &locale, bool withKurie)
{
    // kurieCells writes plain ASCII numbers, so it gets a single character instead of the locale.
    const char decimal = decimalCharacter(locale);
    const lab::SeriesTable table = lab.seriesTable();
    QList<QStringList> lines{seriesHeadings(table)};
    // With the Kurie variable K and its error, for the analysis in a spreadsheet.
    if (withKurie)
        lines.front() << labText(lab::KurieHeading) << labText(lab::KurieSigmaHeading);
    for (const lab::TableRow &row : table.rows) {
        lines << seriesCells(table, row, locale);
        if (withKurie) {
            // The table's own background goes in, so K and the net columns rest on the same
            // measurement.
            const lab::KurieCells k = lab::kurieCells(*row.row, decimal, table.background);
            lines.back() << QString::fromStdString(k.k) << QString::fromStdString(k.sigmaK);
        }
    }
    return lines;
}

} // namespace kit
