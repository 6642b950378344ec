#pragma once

#include "experiment.h"
#include "scaled.h"

#include <QRect>

#include <memory>
#include <optional>

class PaintBox;
class QPainter;

// The electron paths as the paint box shows them: at 1x the experiment's own
// picture, at any other size the same paths drawn at the screen's pixels, so
// they stay as sharp as the screen.
class PathPicture {
public:
    PathPicture(const lab::Experiment &lab, PaintBox *box);
    ~PathPicture();

    void paint(QPainter &canvas);
    // After the experiment drew new paths: repaints what of them changed.
    void pathsChanged();

private:
    // Whether the box shows the experiment's own picture, pixel for pixel.
    bool showsOwnPicture() const;
    int screenSize() const;
    // Brings the scaled picture up to the experiment's; returns the
    // rectangle (screen pixels) that changed.
    QRect drawScaled(int size);

    const lab::Experiment &lab_;
    PaintBox *box_;
    struct Scaled;
    std::unique_ptr<Scaled> scaled_;
};
