#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QPushButton;
class QTableWidget;

namespace model {
struct ExperimentState;
class MeasurementSeries;
struct SeriesRow;
} // namespace model

namespace pages {

class SeriesPlot;

// "Messreihe" page: every finished measurement of this run as a table, and
// the measured rates N/t of the chosen nuclide against Ek with their
// counting errors, over the rate the model makes the counter show. 962x689,
// white; the window places its own close button below the table.
class SeriesPage : public QWidget {
public:
    SeriesPage(const model::ExperimentState *state, model::MeasurementSeries *series, QWidget *parent = nullptr);

    // Rebuilds table and plot from the series; call after it changed.
    void refresh();

    // The series as tab-separated text with a heading row, numbers in the
    // user's locale, for pasting into a spreadsheet.
    QString copyText() const;

    // Asks before "Löschen" empties the series; tests replace it.
    std::function<bool()> confirmClear;

    QTableWidget *table() const { return table_; }
    QPushButton *copyButton() const { return copy_; }
    QPushButton *clearButton() const { return clear_; }
    SeriesPlot *plot() const { return plot_; }

private:
    void copyToClipboard();
    void clearSeries();

    [[maybe_unused]] const model::ExperimentState *state_;  // clang: unused until the page reads it
    model::MeasurementSeries *series_;
    QTableWidget *table_;
    QPushButton *copy_;
    QPushButton *clear_;
    SeriesPlot *plot_;
};

// The plot of the page: measured points with error bars over the expected
// curve, for the nuclide the state holds.
class SeriesPlot : public QWidget {
public:
    SeriesPlot(const model::ExperimentState *state, const model::MeasurementSeries *series, QWidget *parent);

    // The expected displayed rate, per second, at a slider position of the
    // chosen nuclide: 0 where the paths do not reach the tube.
    double expectedAt(int position) const;
    // How many measured points of the chosen nuclide the plot shows.
    int pointCount() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    // The measured rows of the nuclide the state holds.
    std::vector<const model::SeriesRow *> points() const;

    const model::ExperimentState *state_;
    const model::MeasurementSeries *series_;
};

} // namespace pages
