#pragma once

#include "fileactions.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace lab {
class Experiment;
struct Analysis;
}

class ObservedLab;
namespace kit {
class FormulaView;
class KuriePlot;
}

namespace pages {

// "Auswertung" page: the Kurie plot of the chosen nuclide's measurements
// with the fitted straight line and its range, the endpoint energy with its
// uncertainty beside the table value, and what the plot means. 962x689,
// white; the window places its own close button.
class AnalysisPage : public QWidget {
public:
    // Follows the lab: the page shows the fit anew when the series, the
    // settings or the fit range moved.
    AnalysisPage(ObservedLab *lab, QWidget *parent = nullptr);

    // The result line as the page shows it: "Emax = 1,700 ± 0,012 MeV", or
    // that there is no fit.
    static QString resultText(const lab::Analysis &analysis);

    kit::KuriePlot *plot() const { return plot_; }
    QPushButton *fileButton() const { return file_; }
    // The "Datei" menu's entries; the window sets these.
    files::FileActions fileActions;
    QWidget *lastFocusable() const;
    // Keyboard order from firstFocusable() to lastFocusable(); again after
    // the window has put the first in its place.
    void chainTabOrder();
    QWidget *firstFocusable() const;
    // The self-check of an unknown sample, shown below the plot while it
    // runs (lab::Experiment::checkRuns) in place of the notes there.
    QWidget *selfCheckPanel() const { return checkPanel_; }

protected:
    // In another language: every text said again where it stands.
    void changeEvent(QEvent *e) override;

private:
    void retranslate();
    void refresh();
    void buildSelfCheck();
    void retranslateSelfCheck();
    void refreshSelfCheck();

    ObservedLab *lab_;
    kit::KuriePlot *plot_;
    QLabel *heading_, *info_, *counter_, *notes_[2], *ends_[2];
    kit::FormulaView *formula_;
    QLabel *result_, *table_, *quality_, *range_;
    QPushButton *move_[4];
    QPushButton *reset_;
    QPushButton *file_;
    QWidget *checkPanel_;
    QLabel *checkHeading_, *checkEMaxLabel_, *checkPlusMinus_, *checkUnit_, *checkNuclideLabel_;
    QDoubleSpinBox *checkEMax_, *checkSigma_;
    QComboBox *checkNuclide_;
    QPushButton *checkButton_, *answerButton_;
    QLabel *checkFeedback_, *checkTries_, *checkAnswer_;
    // What a screen reader was last told: a new try or the answer is
    // announced once.
    int announcedTries_ = 0;
    bool announcedAnswer_ = false;
    bool announcedResult_ = false;
};

} // namespace pages
