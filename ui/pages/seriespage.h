#pragma once

#include "fileactions.h"

#include <QLocale>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTableView;

class ObservedLab;
namespace kit {
class SeriesPlot;
}

namespace pages {

class LabTools;

// "Messreihe" page: every finished measurement of this run as a table, and
// the measured rates N/t of the chosen nuclide against Ek with their
// counting errors, over the rate the model makes the counter show. 962x689,
// white; the window places its own close button below the table.
class SeriesPage : public QWidget {
public:
    // Follows the lab: table and plot are rebuilt when the series or the
    // settings moved.
    SeriesPage(ObservedLab *lab, QWidget *parent = nullptr);

    // The series as tab-separated text with a heading row, numbers in the
    // user's locale, for pasting into a spreadsheet.
    QString copyText() const;

    // "Auswertung" opens the analysis page; the window sets it.
    std::function<void()> openAnalysis;
    // The "Datei" menu's entries; the window sets these.
    files::FileActions fileActions;

    QTableView *table() const { return table_; }
    QPushButton *copyButton() const { return copy_; }
    QPushButton *clearButton() const { return clear_; }
    QPushButton *analysisButton() const { return analysis_; }
    QPushButton *fileButton() const { return file_; }
    kit::SeriesPlot *plot() const { return plot_; }
    LabTools *tools() const { return tools_; }

protected:
    // In another language: every caption said again where it stands.
    void changeEvent(QEvent *e) override;

private:
    void retranslate();
    void refresh();
    void copyToClipboard();
    void clearSeries();

    ObservedLab *lab_;
    QLabel *heading_, *intro_;
    QTableView *table_;
    QPushButton *copy_;
    QPushButton *clear_;
    QPushButton *analysis_;
    QPushButton *file_;
    LabTools *tools_;
    kit::SeriesPlot *plot_;
};

} // namespace pages
