#pragma once

#include "fileactions.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace lab {
class Experiment;
struct Analysis;
}

namespace pages {

class KuriePlot;

// "Auswertung" page: the Kurie plot of the chosen nuclide's measurements
// with the fitted straight line and its range, the endpoint energy with its
// uncertainty beside the table value, and what the plot means. 962x689,
// white; the window places its own close button.
class AnalysisPage : public QWidget {
public:
    AnalysisPage(lab::Experiment *lab, QWidget *parent = nullptr);

    // Shows the fit and the texts of what Lab holds now. The window calls
    // it when the series, the settings or the fit range moved.
    void refresh();
    // Called after the page sent Lab a command (the fit range moved); the
    // window sets it and refreshes whatever moved.
    std::function<void()> labChanged = [] {};

    QLabel *result() const { return result_; }
    QLabel *quality() const { return quality_; }
    KuriePlot *plot() const { return plot_; }
    QPushButton *fileButton() const { return file_; }
    // The "Datei" menu's entries; the window sets these.
    FileActions fileActions;
    QWidget *lastFocusable() const;
    // Keyboard order from firstFocusable() to lastFocusable(); again after
    // the window has put the first in its place.
    void chainTabOrder();
    QWidget *firstFocusable() const;

private:
    lab::Experiment *lab_;
    KuriePlot *plot_;
    QLabel *result_, *table_, *quality_, *range_;
    QPushButton *move_[4];
    QPushButton *reset_;
    QPushButton *file_;
};

// K against Ek with error bars, the fitted line and the fit range. The range's
// ends can be dragged with the mouse; with the keyboard, Left/Right move the
// lower end and Shift+Left/Right the upper end by one point.
class KuriePlot : public QWidget {
public:
    KuriePlot(lab::Experiment *lab, QWidget *parent);
    std::function<void()> changed;
    // The plot's text alternative: what it shows, how many points, the line.
    void describe(const lab::Analysis &analysis, char decimal);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    struct Frame;
    Frame frame() const;
    double energyAt(double x) const;

    lab::Experiment *lab_;
    int dragging_ = -1;  // 0 lower end, 1 upper end
};

} // namespace pages
