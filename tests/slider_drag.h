#pragma once

// Drags a scroll bar's thumb with the mouse: press on it, move `steps`
// times by `dx` pixels with the button held, release.

#include "controls.h"

#include <QApplication>
#include <QMouseEvent>

inline void dragThumb(ScrollBar *bar, int steps, int dx)
{
    auto send = [bar](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, p, bar->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    };
    QPoint p = bar->partRect(QStyle::SC_ScrollBarSlider).center();
    send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    for (int i = 0; i < steps; ++i) {
        p.rx() += dx;
        send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}
