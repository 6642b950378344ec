#pragma once

#include "fileactions.h"

#include <QLocale>
#include <QWidget>

#include <functional>
#include <vector>

class QPushButton;
class QTableWidget;

namespace lab {
class Experiment;
} // namespace lab
namespace model {
struct SeriesRow;
} // namespace model

namespace pages {

class SeriesPlot;
class LabTools;

// "Messreihe" page: every finished measurement of this run as a table, and
// the measured rates N/t of the chosen nuclide against Ek with their
// counting errors, over the rate the model makes the counter show. 962x689,
// white; the window places its own close button below the table.
class SeriesPage : public QWidget {
public:
    SeriesPage(lab::Experiment *lab, QWidget *parent = nullptr);

    // Rebuilds table and plot from what Lab holds now. The window calls it
    // when the series or the settings moved.
    void refresh();

    // The series as tab-separated text with a heading row, numbers in the
    // user's locale, for pasting into a spreadsheet.
    QString copyText() const;
    // The same table as lines of cells, heading first, with or without the
    // Kurie columns K and its error; also for CSV and the printed record.
    static QList<QStringList> tableLines(const lab::Experiment &lab, const QLocale &locale, bool withKurie = true);

    // Asks before "Löschen" empties the series; tests replace it.
    std::function<bool()> confirmClear;
    // "Auswertung" opens the analysis page; the window sets these.
    std::function<void()> openAnalysis;
    // Called after the page sent Lab a command ("Löschen"); the window sets
    // it and refreshes whatever moved.
    std::function<void()> labChanged = [] {};
    // The "Datei" menu's entries; the window sets these.
    FileActions fileActions;

    QTableWidget *table() const { return table_; }
    QPushButton *copyButton() const { return copy_; }
    QPushButton *clearButton() const { return clear_; }
    QPushButton *analysisButton() const { return analysis_; }
    QPushButton *fileButton() const { return file_; }
    SeriesPlot *plot() const { return plot_; }
    LabTools *tools() const { return tools_; }

private:
    void copyToClipboard();
    void clearSeries();

    lab::Experiment *lab_;
    QTableWidget *table_;
    QPushButton *copy_;
    QPushButton *clear_;
    QPushButton *analysis_;
    QPushButton *file_;
    LabTools *tools_;
    SeriesPlot *plot_;
};

// The plot of the page: measured points with error bars over the expected
// curve, for the nuclide the state holds.
class SeriesPlot : public QWidget {
public:
    SeriesPlot(const lab::Experiment *lab, QWidget *parent);

    // How many measured points of the chosen nuclide the plot shows.
    int pointCount() const;
    // The plot's text alternative follows its points.
    void describe();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    const lab::Experiment *lab_;
};

} // namespace pages
