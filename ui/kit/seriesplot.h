#pragma once

#include "presentation.h"

#include <QWidget>

class ObservedLab;

namespace lab {
class Experiment;
}

namespace kit {

// The series plot: the measured rates of the chosen nuclide with their
// errors over the rate the model makes the counter show, as the experiment
// holds them.
class SeriesPlot : public QWidget {
public:
    // On a page: the lab's experiment, in the lab's colours as they move.
    SeriesPlot(const ObservedLab *lab, QWidget *parent);
    // A picture for a file: in the profile given.
    SeriesPlot(const lab::Experiment *lab, ColourProfile profile, QWidget *parent);

    // Whether it draws the model curve (a lesson may hide it).
    void setCurveShown(bool shown);

    // How many measured points of the chosen nuclide the plot shows.
    int pointCount() const;
    // The plot's text alternative follows its points.
    void describe();

protected:
    void paintEvent(QPaintEvent *) override;
    // In another language: its name and description said again (what it
    // paints follows at the next paint).
    void changeEvent(QEvent *e) override;

private:
    void retranslate();

    const lab::Experiment *lab_;
    ColourProfile profile_;
    bool curveShown_ = true;
};

} // namespace kit
