#pragma once

#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRect>

class QMouseEvent;
class QTimer;
class QWidget;

// Touches count for what a finger means: a touch on or near a control goes
// to that control when it lies within a finger-sized area around it (at
// least FingerSize logical pixels wide and high, whatever the window's
// scale); where two such areas overlap, the nearer control wins. A touch
// near the slider's thumb takes the thumb, so a finger can drag it. The
// mouse and the picture stay as they are: only touches are redirected.
// A finger held still where no control is near opens the context menu
// there, as the right mouse button does.
class FingerTargets : public QObject {
    Q_OBJECT
public:
    // Logical pixels: CSS pixels in the browser, about 44 pt on a tablet.
    static constexpr int FingerSize = 44;
    static constexpr int LongPressMs = 600;

    explicit FingerTargets(QObject *parent = nullptr);

    // The control a touch at `global` (screen coordinates) in `window`
    // counts for, or null when none is near.
    static QWidget *targetAt(QWidget *window, QPoint global);
    // A control's rectangle grown to a finger's size where it is smaller.
    static QRect fingerArea(QRect r);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Sends `e` to the target, at `global` moved into it by the offset.
    void forward(QMouseEvent *e);

    QPointer<QWidget> target_;  // the control a finger holds now
    QPointF offset_;            // from the finger to where the target is pressed
    // A finger held where no control is: its widget and place, until it
    // moves or lifts.
    QTimer *longPress_;
    QPointer<QWidget> heldOn_;
    QPointF heldAt_;            // global
};
