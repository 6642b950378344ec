#pragma once

#include <QWidget>

namespace model {
struct NuclideParameters;
} // namespace model
namespace lab {
struct ExperimentState;
} // namespace lab
class ObservedLab;

class QLabel;
struct TForm1Test;
namespace kit {
class FormulaView;
} // namespace kit

namespace pages {

class SpectrumPlot;

// Short line for the small credit label beside the info page (11 px regular,
// 119 px wide).
QString creditLine();

// "Info" page: explanation, formulas, a sketch of the apparatus and the
// spectrum of the nuclide chosen now. 962x689, white.
//
// The plot reads the lab's state every time it paints; the page follows the
// lab's announcements itself: a new nuclide redraws the plot and its
// description, and the page and what it paints follow the lab's colours.
class InfoPage : public QWidget {
public:
    explicit InfoPage(const ObservedLab *lab, QWidget *parent = nullptr);

protected:
    // In another language: every text said again where it stands.
    void changeEvent(QEvent *e) override;

private:
    friend struct ::TForm1Test;
    // After a change of the nuclide: the plot and its description follow.
    void refresh();
    // The chosen nuclide, whose spectrum the plot shows.
    const model::NuclideParameters *plottedNuclide() const;
    // Right end of the energy axis of the plot, MeV.
    double energyAxisMaximum() const;

    void retranslate();

    const lab::ExperimentState *state_;
    QLabel *heading_, *intro_, *rateIntro_, *with_, *symbols_, *noise_, *keysHeading_, *keys_;
    kit::FormulaView *energy_, *rate_, *fermi_, *speed_;
    SpectrumPlot *plot_ = nullptr;
};

} // namespace pages
