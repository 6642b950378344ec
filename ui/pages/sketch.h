#pragma once

#include "presentation.h"

#include <QWidget>

class ObservedLab;

namespace pages {

// Sketch of the apparatus: field region, source, path and counter tube, in
// the lab's colours.
class ApparatusSketch : public QWidget {
public:
    ApparatusSketch(const ObservedLab *lab, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;
    // In another language: its name and description said again.
    void changeEvent(QEvent *e) override;

private:
    void retranslate();

    ColourProfile profile_ = ColourProfile::Classic;
};

} // namespace pages
