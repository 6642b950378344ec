#pragma once

#include "presentation.h"

#include <QWidget>

class ObservedLab;

namespace lab {
class Experiment;
struct Analysis;
}

namespace kit {

// The Kurie plot: K against Ek with error bars, the fitted line and the fit
// range, of what the experiment holds. With an observed lab to command, the
// range's ends can be dragged with the mouse, and with the keyboard Left/Right
// move the lower end and Shift+Left/Right the upper end by one point; without
// one (a picture for a file) it only shows. On a page it paints in the
// lab's colours as they move; a picture for a file in the profile given.
class KuriePlot : public QWidget {
public:
    KuriePlot(ObservedLab *lab, QWidget *parent);
    KuriePlot(const lab::Experiment *lab, ColourProfile profile, QWidget *parent);
    // The plot's text alternative: what it shows, how many points, the line.
    void describe(const lab::Analysis &analysis, char decimal);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    // In another language: its name and description said again (what it
    // paints follows at the next paint).
    void changeEvent(QEvent *e) override;

private:
    struct Frame;
    Frame frame() const;
    double energyAt(double x) const;

    const lab::Experiment *lab_;
    ObservedLab *commands_ = nullptr;
    ColourProfile profile_;
    int dragging_ = -1;  // 0 lower end, 1 upper end
};

} // namespace kit
