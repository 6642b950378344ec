#include "fingertargets.h"

#include "controls.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

bool fromTouch(const QMouseEvent *e)
{
    const QInputDevice *d = e->device();
    return d && d->type() == QInputDevice::DeviceType::TouchScreen;
}

// What a finger may operate: buttons, sliders, number fields and lists,
// fields that take typing, and widgets that handle a drag themselves (their
// keyboard focus says so). Displays (read-only fields) and labels do not.
bool operable(const QWidget *w)
{
    if (!w->isVisible() || !w->isEnabled() || w->testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p))
            return false;  // part of a control, which counts as a whole
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSlider *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w))
        return true;
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return !e->isReadOnly();
    return w->focusPolicy() & Qt::ClickFocus && !w->inherits("QAbstractScrollArea") && w->children().isEmpty();
}

// The control's rectangle in the window.
QRect inWindow(const QWidget *w, const QWidget *window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// A rectangle grown to at least a finger's size, around its middle.
QRect fingerSized(QRect r)
{
    const int growX = std::max(0, FingerTargets::FingerSize - r.width() + 1) / 2;
    const int growY = std::max(0, FingerTargets::FingerSize - r.height() + 1) / 2;
    return r.adjusted(-growX, -growY, growX, growY);
}

// Where a finger at `at` (window coordinates) counts for `w`: within its
// aimed part's finger area, or in the finger-sized band around the whole
// control.
bool inFingerArea(const QWidget *w, const QWidget *window, QPoint at)
{
    const QRect r = inWindow(w, window);
    return fingerSized(r).contains(at)
           || FingerTargets::fingerArea(FingerTargets::aimedPart(w).translated(r.topLeft())).contains(at);
}

double distance(QRect r, QPoint p)
{
    const int dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    const int dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// Whether a control is hidden at `at` (window coordinates) by a panel over
// it: a page lies over the form's controls, Auswertung over Messreihe.
bool coveredAt(const QWidget *w, const QWidget *window, QPoint at)
{
    for (const QWidget *u = window->childAt(at); u && u != window; u = u->parentWidget())
        if (u == w)
            return false;
        else if (qobject_cast<const Panel *>(u) && !u->isAncestorOf(w))
            return true;
    return false;
}

// A table or another scrolled view takes a touch on it itself (to select,
// to scroll); a control beside it does not take it away.
bool onScrolledView(const QWidget *window, QPoint at)
{
    for (const QWidget *u = window->childAt(at); u && u != window; u = u->parentWidget())
        if (operable(u))
            return false;
        else if (qobject_cast<const QAbstractScrollArea *>(u))
            return true;
    return false;
}

} // namespace

QRect FingerTargets::aimedPart(const QWidget *w)
{
    const bool radio = qobject_cast<const QRadioButton *>(w) != nullptr;
    if (radio || qobject_cast<const QCheckBox *>(w)) {
        QStyleOptionButton option;
        option.initFrom(w);
        option.text = static_cast<const QAbstractButton *>(w)->text();
        const QRect mark = w->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                                      &option, w);
        if (mark.isValid())
            return mark;
    }
    if (const auto *bar = qobject_cast<const ScrollBar *>(w))
        return bar->partRect(QStyle::SC_ScrollBarSlider);
    return w->rect();
}

QRect FingerTargets::fingerArea(QRect part)
{
    return part.adjusted(-FingerReach, -FingerReach, FingerReach, FingerReach);
}

FingerTargets::FingerTargets(QObject *parent) : QObject(parent), longPress_(new QTimer(this))
{
    longPress_->setSingleShot(true);
    longPress_->setInterval(LongPressMs);
    connect(longPress_, &QTimer::timeout, this, [this] {
        if (!heldOn_)
            return;
        const QPoint global = heldAt_.toPoint();
        QContextMenuEvent menu(QContextMenuEvent::Mouse, heldOn_->mapFromGlobal(global), global);
        QCoreApplication::sendEvent(heldOn_, &menu);  // passed on to the parents, as a right click's
        heldOn_ = nullptr;
    });
    qApp->installEventFilter(this);
}

QWidget *FingerTargets::targetAt(QWidget *window, QPoint global)
{
    const QPoint at = window->mapFromGlobal(global);
    if (onScrolledView(window, at))
        return nullptr;
    QWidget *best = nullptr;
    double bestDistance = 0;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!operable(w) || w->window() != window || !inFingerArea(w, window, at))
            continue;
        const QRect r = inWindow(w, window);
        const QPoint nearest(std::clamp(at.x(), r.left(), r.right()), std::clamp(at.y(), r.top(), r.bottom()));
        if (coveredAt(w, window, nearest))
            continue;
        const double d = distance(r, at);
        if (!best || d < bestDistance) {
            best = w;
            bestDistance = d;
        }
    }
    return best;
}

bool FingerTargets::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A long press ends when the finger moves or lifts, whoever gets the
    // touch (a widget, or the window that turns it into mouse events).
    if (heldOn_ && (type == QEvent::TouchEnd || type == QEvent::TouchCancel || type == QEvent::TouchUpdate)) {
        const auto *t = static_cast<QTouchEvent *>(event);
        if (type != QEvent::TouchUpdate || t->points().isEmpty()
            || (t->points().first().globalPosition() - heldAt_).manhattanLength() > FingerSize / 4) {
            longPress_->stop();
            heldOn_ = nullptr;
        }
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick)
        return false;
    auto *e = static_cast<QMouseEvent *>(event);
    auto *receiver = qobject_cast<QWidget *>(watched);
    if (!receiver || !fromTouch(e) || !e->spontaneous())  // our own forwarded events pass
        return false;

    if (heldOn_ && (type == QEvent::MouseButtonRelease
                    || (e->globalPosition() - heldAt_).manhattanLength() > FingerSize / 4)) {
        longPress_->stop();
        heldOn_ = nullptr;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        target_ = nullptr;
        QWidget *window = receiver->window();
        const QPoint global = e->globalPosition().toPoint();
        QWidget *target = targetAt(window, global);
        if (!target) {
            heldOn_ = receiver;
            heldAt_ = e->globalPosition();
            longPress_->start();
            return false;
        }
        const QRect r = inWindow(target, window);
        const QPoint at = window->mapFromGlobal(global);
        // A button at its middle, where its click counts whatever its style
        // makes of the rest; other controls at their nearest point, since
        // there the place matters (a slider's track, a plot's energy).
        const QPoint inside = qobject_cast<QAbstractButton *>(target)
                                  ? r.center()
                                  : QPoint(std::clamp(at.x(), r.left(), r.right()), std::clamp(at.y(), r.top(), r.bottom()));
        offset_ = QPointF(inside - at);
        // Near the thumb: on the thumb, so the finger drags it.
        if (qobject_cast<ScrollBar *>(target)) {
            const QRect thumb = aimedPart(target).translated(r.topLeft());
            if (fingerArea(thumb).contains(at))
                offset_ = QPointF(thumb.center() - at);
        }
        if (target == receiver && offset_.isNull())
            return false;  // on the control already: as it is
        target_ = target;
        forward(e);
        return true;
    }
    if (!target_)
        return false;
    forward(e);
    if (type == QEvent::MouseButtonRelease)
        target_ = nullptr;
    return true;
}

void FingerTargets::forward(QMouseEvent *e)
{
    QWidget *target = target_;
    const QPointF global = e->globalPosition() + offset_;
    const QPointF local = target->mapFromGlobal(global);
    QMouseEvent moved(e->type(), local, local, global, e->button(), e->buttons(), e->modifiers(), e->pointingDevice());
    moved.setTimestamp(e->timestamp());
    // Qt gives click focus only for spontaneous presses; a forwarded one
    // must do it itself, as a mouse press on the control would.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        for (QWidget *w = target; w; w = w->parentWidget()) {
            if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
                w->setFocus(Qt::MouseFocusReason);
                break;
            }
            if (w->isWindow())
                break;
        }
    }
    QCoreApplication::sendEvent(target, &moved);
}
