#pragma once

#include "presentation.h"

#include <QWidget>

class ObservedLab;
namespace lab {
struct ExperimentState;
}

namespace pages {

// The spectrum N(Ek) of the chosen nuclide from 0 to its endpoint energy.
// Reads the lab's state every time it paints, in the lab's colours.
class SpectrumPlot : public QWidget {
public:
    SpectrumPlot(const ObservedLab *lab, QWidget *parent);

    // The text alternative follows the chosen nuclide; call after it changed.
    void describe();

protected:
    void paintEvent(QPaintEvent *) override;
    // In another language: its name and description said again.
    void changeEvent(QEvent *e) override;

private:
    void retranslate();

    const lab::ExperimentState *state_;
    ColourProfile profile_ = ColourProfile::Classic;
};

} // namespace pages
