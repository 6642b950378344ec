#pragma once

#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QRect>

class QMouseEvent;
class QTimer;
class QWidget;

// Touches count for what a finger means: a touch on or near a control goes
// to that control when it lies within the control's finger area; where two
// such areas overlap, the nearer control wins. A finger aims at a part of a
// control: a radio button's circle, a check box's box, the slider's thumb, a
// button or field as a whole. The area reaches half a finger's width
// (FingerReach) beyond that part on every side, so that a finger's pad
// centred there still covers some of it; the rest of the control (a radio
// button's caption, the slider's track) counts within a finger-sized band
// around it (at least FingerSize high and wide). All in logical pixels,
// whatever the window's scale. A touch near the slider's thumb takes the
// thumb, so a finger can drag it. A touch on a table or other scrolled view
// stays there. The mouse and the picture stay as they are: only touches are
// redirected. A finger held still where no control is near opens the
// context menu there, as the right mouse button does.
class FingerTargets : public QObject {
    Q_OBJECT
public:
    // Logical pixels: CSS pixels in the browser, about 44 pt on a tablet.
    static constexpr int FingerSize = 44;
    static constexpr int FingerReach = FingerSize / 2;
    static constexpr int LongPressMs = 600;

    explicit FingerTargets(QObject *parent = nullptr);

    // The control a touch at `global` (screen coordinates) in `window`
    // counts for, or null when none is near.
    static QWidget *targetAt(QWidget *window, QPoint global);
    // The part of `w` a finger aims at, in w's coordinates.
    static QRect aimedPart(const QWidget *w);
    // Where a finger counts for a part: `part` and FingerReach around it.
    static QRect fingerArea(QRect part);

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
