#pragma once

#include <QWidget>

namespace pages {

// Sketch of the apparatus: field region, source, path and counter tube.
class ApparatusSketch : public QWidget {
public:
    explicit ApparatusSketch(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;
    // In another language: its name and description said again.
    void changeEvent(QEvent *e) override;

private:
    void retranslate();
};

} // namespace pages
