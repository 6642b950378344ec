#pragma once

#include <QWidget>

namespace lab {
struct ExperimentState;
}

namespace pages {

// The spectrum N(Ek) of the chosen nuclide from 0 to its endpoint energy.
// Reads the state every time it paints.
class SpectrumPlot : public QWidget {
public:
    SpectrumPlot(const lab::ExperimentState *state, QWidget *parent);

    // The text alternative follows the chosen nuclide; call after it changed.
    void describe();

protected:
    void paintEvent(QPaintEvent *) override;
    // In another language: its name and description said again.
    void changeEvent(QEvent *e) override;

private:
    void retranslate();

    const lab::ExperimentState *state_;
};

} // namespace pages
