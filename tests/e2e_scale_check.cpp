// Checks screenshots of the real program in a window of any size, from the
// outside: where each control should be follows from the window definition
// (unit1_controls.cpp), the window geometry xwininfo reports and the rule
// that the form fills its window, centred, at one scale.
//
//   e2e_scale_check layout SHOT X Y W H
//       the form fills the window in one direction, every control lies on
//       the screen, no button or radio caption reaches its control's edge;
//       prints "start X Y" and "thumb X Y" (screen pixels) for the driver
//   e2e_scale_check started SHOT_BEFORE SHOT_AFTER X Y W H
//       the progress bar has begun to fill
//   e2e_scale_check dragged SHOT_BEFORE SHOT_AFTER X Y W H
//       the slider's thumb moved right and the field picture changed
#include "unit1.h"
#include "unit1_controls.h"

#include <QImage>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

int failures = 0, passes = 0;

void check(bool ok, const QString &what)
{
    std::printf("%s %s\n", ok ? "ok:  " : "FAIL:", qPrintable(what));
    (ok ? passes : failures) += 1;
}

struct Window {
    int x, y, w, h;
    double s;
    QPoint offset;

    Window(int x_, int y_, int w_, int h_) : x(x_), y(y_), w(w_), h(h_)
    {
        s = std::min(w / 1025.0, h / 705.0);
        offset = QPoint((w - int(std::lround(1025 * s))) / 2, (h - int(std::lround(705 * s))) / 2);
    }
    // A design rect of the form on the screen.
    QRect map(const QRect &r) const
    {
        const auto at = [&](int v) { return int(std::lround(v * s)); };
        return QRect(QPoint(x + offset.x() + at(r.left()), y + offset.y() + at(r.top())),
                     QPoint(x + offset.x() + at(r.right() + 1) - 1, y + offset.y() + at(r.bottom() + 1) - 1));
    }
};

const ControlRow *rowNamed(const char *name)
{
    for (const ControlRow &r : TForm1Definition())
        if (std::strcmp(r.objectName, name) == 0)
            return &r;
    return nullptr;
}

const ControlRow *parentRow(const ControlRow &row)
{
    for (const ControlRow &c : TForm1Definition())
        if (row.parent && std::holds_alternative<Panel *TForm1Controls::*>(c.member)
            && std::get<Panel *TForm1Controls::*>(c.member) == row.parent)
            return &c;
    return nullptr;
}

// Shown at start: itself and every panel it lies on (the pages are hidden).
bool shownAtStart(const ControlRow &row)
{
    for (const ControlRow *r = &row; r; r = parentRow(*r))
        if (!r->visible)
            return false;
    return true;
}

// A control's place in the form, its panels' places added.
QRect formRect(const ControlRow &row)
{
    QRect r = row.place;
    for (Panel *TForm1Controls::*parent = row.parent; parent;) {
        const ControlRow *p = nullptr;
        for (const ControlRow &c : TForm1Definition())
            if (std::holds_alternative<Panel *TForm1Controls::*>(c.member) && std::get<Panel *TForm1Controls::*>(c.member) == parent)
                p = &c;
        if (!p)
            break;
        r.translate(p->place.topLeft());
        parent = p->parent;
    }
    return r;
}

QRect placeOf(const Window &win, const char *name)
{
    return win.map(formRect(*rowNamed(name)));
}

bool near(int a, int b, int tolerance) { return std::abs(a - b) <= tolerance; }

// The slider's thumb: the longest run of its face colour (with the focus
// mark's dots) along the bar's middle row, between the arrow buttons.
std::optional<QPoint> findThumb(const QImage &shot, const Window &win)
{
    const QRect bar = placeOf(win, "ScrollBar1");
    const int y = bar.center().y();
    const int arrow = bar.height() * 3 / 2;
    int best = 0, bestFirst = -1, first = -1;
    for (int x = bar.left() + arrow; x <= bar.right() - arrow + 1; ++x) {
        const QColor c = shot.pixelColor(x, y);
        const bool face = (c.red() >= 236 && c.red() == c.green() && c.green() == c.blue())
            || (first >= 0 && c == QColor(0, 0, 0));
        if (face && x <= bar.right() - arrow) {
            if (first < 0)
                first = x;
        } else if (first >= 0) {
            if (x - first > best)
                best = x - first, bestFirst = first;
            first = -1;
        }
    }
    if (bestFirst < 0)
        return std::nullopt;
    return QPoint(bestFirst + best / 2, y);
}

void layout(const QImage &shot, const Window &win)
{
    const QRect screen = shot.rect();
    check(screen.contains(QRect(win.x, win.y, win.w, win.h)),
          QString("window %1x%2+%3+%4 on the %5x%6 screen").arg(win.w).arg(win.h).arg(win.x).arg(win.y)
              .arg(screen.width()).arg(screen.height()));

    // The working area's white frame, found in the shot, is the form's
    // scaled frame, and the form reaches the window's edges one way.
    const QRect area = placeOf(win, "Shape8");
    const int midY = area.center().y(), midX = area.center().x();
    const QColor white(255, 255, 255);
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int x = win.x; x < win.x + win.w && left < 0; ++x)
        if (shot.pixelColor(x, midY + 20) == white)
            left = x;
    for (int x = win.x + win.w - 1; x >= win.x && right < 0; --x)
        if (shot.pixelColor(x, midY + 20) == white)
            right = x;
    for (int y = win.y; y < win.y + win.h && top < 0; ++y)
        if (shot.pixelColor(midX, y) == white)
            top = y;
    for (int y = win.y + win.h - 1; y >= win.y && bottom < 0; --y)
        if (shot.pixelColor(midX, y) == white)
            bottom = y;
    const int tolerance = 3;
    check(near(left, area.left(), tolerance) && near(right, area.right(), tolerance) && near(top, area.top(), tolerance)
              && near(bottom, area.bottom(), tolerance),
          QString("working area frame at %1..%2 x %3..%4, expected %5..%6 x %7..%8 (scale %9)")
              .arg(left).arg(right).arg(top).arg(bottom).arg(area.left()).arg(area.right()).arg(area.top())
              .arg(area.bottom()).arg(win.s));
    const int margin = int(std::lround(8 * win.s)) + tolerance;
    const bool fillsWidth = left - win.x <= margin && win.x + win.w - 1 - right <= margin;
    const bool fillsHeight = top - win.y <= margin && win.y + win.h - 1 - bottom <= margin;
    check(fillsWidth || fillsHeight, QString("the form fills the window %1").arg(fillsWidth ? "across" : "down"));

    // Every visible control on the screen; no caption touching its edge.
    int outside = 0, clipped = 0;
    for (const ControlRow &row : TForm1Definition()) {
        if (!shownAtStart(row))
            continue;
        const QRect r = win.map(formRect(row));
        if (!screen.contains(r)) {
            std::printf("      %s at %d,%d %dx%d is off the screen\n", row.objectName, r.x(), r.y(), r.width(),
                        r.height());
            ++outside;
        }
        const bool button = std::holds_alternative<Button *TForm1Controls::*>(row.member);
        const bool radio = std::holds_alternative<RadioButton *TForm1Controls::*>(row.member);
        if (!(button || radio) || !row.caption)
            continue;
        // Text ink in the last columns inside the control: black on a
        // button, white on the panels behind the radio buttons.
        const int inset = 2 + int(std::lround(2 * win.s));
        const auto isInk = [&](QColor c) {
            return button ? c.red() + c.green() + c.blue() < 200 : std::min({c.red(), c.green(), c.blue()}) > 200;
        };
        int ink = 0;
        for (int y = r.top() + inset; y <= r.bottom() - inset; ++y) {
            ink += isInk(shot.pixelColor(r.right() - inset, y));
            if (button)  // a radio button's left is its indicator
                ink += isInk(shot.pixelColor(r.left() + inset, y));
        }
        if (ink) {
            std::printf("      %s: caption reaches the edge (%d pixels)\n", row.objectName, ink);
            ++clipped;
        }
    }
    check(!outside, QString("%1 controls off the screen").arg(outside));
    check(!clipped, QString("%1 captions clipped").arg(clipped));

    const QPoint start = placeOf(win, "Button1").center();
    std::printf("start %d %d\n", start.x(), start.y());
    const std::optional<QPoint> thumb = findThumb(shot, win);
    check(thumb.has_value(), QStringLiteral("the slider's thumb is drawn"));
    if (thumb)
        std::printf("thumb %d %d\n", thumb->x(), thumb->y());
}

void started(const QImage &before, const QImage &after, const Window &win)
{
    const QRect bar = placeOf(win, "ProgressBar1").adjusted(2, 2, -2, -2);
    const auto red = [&](const QImage &shot) {
        int n = 0;
        for (int y = bar.top(); y <= bar.bottom(); ++y)
            for (int x = bar.left(); x <= bar.right(); ++x)
            {
                const QColor c = shot.pixelColor(x, y);
                n += c.red() > 200 && c.green() < 90 && c.blue() < 90;  // the style shades it
            }
        return n;
    };
    check(red(before) == 0 && red(after) > 0,
          QString("progress bar after a click on Start: %1 red pixels, %2 before").arg(red(after)).arg(red(before)));
}

void dragged(const QImage &before, const QImage &after, const Window &win)
{
    const std::optional<QPoint> from = findThumb(before, win), to = findThumb(after, win);
    check(from && to && to->x() > from->x() + 10,
          QString("thumb moved from x %1 to %2").arg(from ? from->x() : -1).arg(to ? to->x() : -1));
    const QRect field = placeOf(win, "PaintBox1");
    int changed = 0;
    for (int y = field.top(); y <= field.bottom(); y += 2)
        for (int x = field.left(); x <= field.right(); x += 2)
            changed += before.pixel(x, y) != after.pixel(x, y);
    check(changed > 1000, QString("the paths were drawn anew (%1 pixels changed)").arg(changed));
}

} // namespace

int main(int argc, char *argv[])
{
    const bool one = argc == 7 && std::strcmp(argv[1], "layout") == 0;
    const bool two = argc == 8 && (std::strcmp(argv[1], "started") == 0 || std::strcmp(argv[1], "dragged") == 0);
    if (!one && !two) {
        std::fprintf(stderr, "usage: e2e_scale_check layout SHOT X Y W H | started|dragged BEFORE AFTER X Y W H\n");
        return 2;
    }
    const int g = one ? 3 : 4;
    const Window win(std::atoi(argv[g]), std::atoi(argv[g + 1]), std::atoi(argv[g + 2]), std::atoi(argv[g + 3]));
    const QImage first(QString::fromLocal8Bit(argv[2]));
    const QImage second = two ? QImage(QString::fromLocal8Bit(argv[3])) : QImage();
    if (first.isNull() || (two && second.isNull())) {
        std::fprintf(stderr, "FAIL: cannot read the screenshots\n");
        return 1;
    }
    if (one)
        layout(first, win);
    else if (std::strcmp(argv[1], "started") == 0)
        started(first, second, win);
    else
        dragged(first, second, win);
    return failures ? 1 : 0;
}
