/*
 * Small widgets that paint themselves or bend Qt's own controls to fixed looks and keys. Setters
 * of the painted ones store a value and ask for a repaint; paintEvent() later draws from what is
 * stored. Design line widths pass through scaledLine(), so edges are whole pixels at any form
 * scale, and they are filled as rectangles instead of stroked. The scroll bar asks the style for
 * its geometry through partRect(), the same call the finger handling uses to find the thumb.
 */
#include "controls.h"

#include "colours.h"
#include "formscale.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

Shape::Shape(QWidget *parent) : QWidget(parent)
{
    // Clicks go to whatever lies beneath, so a frame laid over controls does not block them. The
    // finger handling passes over widgets with this attribute too.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBrushColor(const QColor &c)
{
    if (c != brush_) {
        brush_ = c;
        update();
    }
}

void Shape::setPenColor(const QColor &c)
{
    if (c != pen_) {
        pen_ = c;
        update();
    }
}

void Shape::setPenWidth(int w)
{
    penWidth_ = std::max(0, w);
    update();
}

void Shape::setClearBrush(bool clear)
{
    clear_ = clear;
    update();
}

namespace {

// A line of design width w in whole screen pixels of the scaled form.
int scaledLine(int w, double s)
{
    // A line that exists never vanishes: width 1 at scale 0.4 rounds to 0 and is raised to 1,
    // while at 1.5 it becomes 2. Width 0 stays no line.
    return w <= 0 ? 0 : std::max(1, int(std::lround(w * s)));
}

} // namespace

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    if (!clear_)
        p.fillRect(r, brush_);
    const int pen = scaledLine(penWidth_, FormScale::of(this));
    // Half the size, rounded up, is the most a side can need: in a shape 5 pixels wide a pen of 10
    // becomes 3, and the left and right strips together cover it without leaving the bounds.
    const int w = std::min({pen, (r.width() + 1) / 2, (r.height() + 1) / 2});
    if (w <= 0)
        return;
    // The pen lies wholly inside the bounds, as a frame w pixels wide.
    p.fillRect(QRect(r.left(), r.top(), r.width(), w), pen_);
    // QRect::bottom() is the last row inside, hence the + 1: with height 10 and w 2 the strip
    // starts at row 8 and ends at row 9.
    p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), pen_);
    p.fillRect(QRect(r.left(), r.top(), w, r.height()), pen_);
    p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), pen_);
}

Label::Label(QWidget *parent) : QLabel(parent)
{
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Left to itself, QLabel would guess the format and take text that looks like HTML as markup.
    setTextFormat(Qt::PlainText);
}

Image::Image(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Image::setPicture(const QImage &img)
{
    picture_ = img;
    update();
}

QImage Image::picture() const
{
    // The drawn result is not kept, so each call runs the source again.
    if (picture_.isNull() && source_ && sourceSize_.isValid())
        return source_(sourceSize_);
    return picture_;
}

void Image::setPictureSource(std::function<QImage(QSize)> source, QSize pictureSize)
{
    source_ = std::move(source);
    sourceSize_ = pictureSize;
    // Dropping the stored picture is what makes picture() and paintEvent() turn to the source.
    // Without a size it stays, and the source serves only the other sizes.
    if (pictureSize.isValid())
        picture_ = QImage();
    // The cache is checked by size and density alone, so a drawing by the former source would
    // otherwise still count as current.
    drawn_ = QImage();
    update();
}

void Image::paintEvent(QPaintEvent *)
{
    if (picture_.isNull() && !(source_ && sourceSize_.isValid()))
        return;
    QPainter p(this);
    const qreal dpr = devicePixelRatioF();
    // The widget's size is in logical units: 200 units at a ratio of 1.5 are 300 screen pixels.
    const QSize device(int(std::lround(width() * dpr)), int(std::lround(height() * dpr)));
    // An exact fit is copied pixel for pixel, with neither source nor smoothing involved.
    if (!picture_.isNull() && dpr == 1 && device == picture_.size()) {
        p.drawImage(0, 0, picture_);
        return;
    }
    if (source_) {
        // Repaints at an unchanged size and density reuse the last drawing; only a change of
        // either calls the source.
        if (drawn_.size() != device || drawn_.devicePixelRatio() != dpr) {
            drawn_ = source_(device);
            // With the ratio set, an image of 300 pixels at 1.5 fills 200 logical units instead of
            // overflowing the widget.
            drawn_.setDevicePixelRatio(dpr);
        }
        p.drawImage(QPointF(0, 0), drawn_);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(rect()), picture_);
}

PaintBox::PaintBox(QWidget *parent) : QWidget(parent)
{
    // Qt does not erase the background before painting, so onPaint has to cover the whole surface
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::paintEvent(QPaintEvent *)
{
    if (!onPaint)
        return;
    QPainter p(this);
    onPaint(p);
}

Panel::Panel(QWidget *parent) : QWidget(parent)
{
    // Allowed because paintEvent() fills the entire rectangle before it draws the bevel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setColor(const QColor &c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void Panel::setProfile(ColourProfile profile)
{
    profile_ = profile;
    update();
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const int t = scaledLine(1, FormScale::of(this));
    p.fillRect(r, color());
    const ColourProfile profile = profile_;
    const QColor light = kit::colour(kit::Role::BevelLight, profile), shadow = kit::colour(kit::Role::BevelShadow, profile);
    p.fillRect(QRect(r.left(), r.top(), r.width(), t), light);
    p.fillRect(QRect(r.left(), r.top(), t, r.height()), light);
    // Painted after the light edges, so the top right and bottom left corners, which both pairs
    // share, end up in shadow.
    p.fillRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t), shadow);
    p.fillRect(QRect(r.right() - t + 1, r.top(), t, r.height()), shadow);
}

Edit::Edit(QWidget *parent) : QLineEdit(parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, kit::colour(kit::Role::Field, ColourProfile::Classic));
    pal.setColor(QPalette::Text, kit::colour(kit::Role::Value, ColourProfile::Classic));
    setPalette(pal);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

Button::Button(QWidget *parent) : QPushButton(parent)
{
    // In a dialog, Enter would otherwise press an auto-default button while the focus is
    // elsewhere.
    setAutoDefault(false);
}

RadioButton::RadioButton(QWidget *parent) : QRadioButton(parent)
{
    // Follow the check with the tab stop: only the checked button of the
    // group can be reached with Tab.
    connect(this, &QAbstractButton::toggled, this,
            [this](bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); });
    // A new button is unchecked and toggled reports only changes, so the starting policy is set by
    // hand.
    setFocusPolicy(Qt::ClickFocus);
}

void RadioButton::keyPressEvent(QKeyEvent *e)
{
    int step = 0;
    switch (e->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    default:
        QRadioButton::keyPressEvent(e);
        return;
    }
    // The group is gathered anew at each key press, in the order of the parent's children, so
    // hidden or disabled buttons are skipped.
    QList<RadioButton *> group;
    for (QObject *o : parentWidget()->children())
        if (auto *b = qobject_cast<RadioButton *>(o); b && b->isVisible() && b->isEnabled())
            group.append(b);
    const qsizetype i = group.indexOf(this);
    if (group.size() < 2 || i < 0)
        return;
    // Wraps at both ends; adding the size keeps the left operand from going negative: from the
    // first of three, Left gives (0 - 1 + 3) % 3 = 2.
    RadioButton *next = group[(i + step + group.size()) % group.size()];
    next->setFocus(Qt::TabFocusReason);
    // Checking it unchecks the former button, and both toggled signals move the tab stop along. No
    // clicked signal is sent, so listeners need toggled.
    next->setChecked(true);
}

ProgressBar::ProgressBar(QWidget *parent) : QProgressBar(parent)
{
    setTextVisible(false);
    setFocusPolicy(Qt::NoFocus);
}

ScrollBar::ScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void ScrollBar::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        // setValue() holds the result within the range, so no step needs its own check: value 95
        // plus a page of 10 stops at a maximum of 100.
        setValue(value() + singleStep());
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        setValue(value() - singleStep());
        break;
    case Qt::Key_PageDown:
        setValue(value() + pageStep());
        break;
    case Qt::Key_PageUp:
        setValue(value() - pageStep());
        break;
    case Qt::Key_Home:
        setValue(minimum());
        break;
    case Qt::Key_End:
        setValue(maximum());
        break;
    default:
        QScrollBar::keyPressEvent(e);
        return;
    }
    // Keeps the key from travelling on to the parent widget.
    e->accept();
}

namespace {

// A raised 3-D box: white top-left, grey and dark grey bottom-right, its
// lines t pixels wide.
void raisedBox(QPainter &p, const QRect &r, bool pressed, int t, ColourProfile profile)
{
    using kit::Role;
    const QColor face = kit::colour(Role::ControlFace, profile), light = kit::colour(Role::ControlLight, profile),
                 shadow = kit::colour(Role::ControlShadow, profile), dark = kit::colour(Role::ControlDark, profile);
    p.fillRect(r, face);
    const auto frame = [&](const QRect &b, const QColor &topLeft, const QColor &bottomRight) {
        p.fillRect(QRect(b.left(), b.top(), b.width(), t), topLeft);
        p.fillRect(QRect(b.left(), b.top(), t, b.height()), topLeft);
        p.fillRect(QRect(b.left(), b.bottom() - t + 1, b.width(), t), bottomRight);
        p.fillRect(QRect(b.right() - t + 1, b.top(), t, b.height()), bottomRight);
    };
    // A pressed box gets one even shadow line all round and no inner line, which makes it look
    // flat.
    if (pressed) {
        frame(r, shadow, shadow);
        return;
    }
    frame(r, light, dark);
    // The inner shadow runs just inside the dark edge. In a box of three line widths or less it
    // would crowd out the face, so it is left out.
    if (r.width() > 3 * t && r.height() > 3 * t) {
        p.fillRect(QRect(r.left() + t, r.bottom() - 2 * t + 1, r.width() - 2 * t, t), shadow);
        p.fillRect(QRect(r.right() - 2 * t + 1, r.top() + t, t, r.height() - 2 * t), shadow);
    }
}

// A small solid triangle pointing left (dir -1) or right (dir 1), as rows of
// pixels so no smoothing is involved.
void arrow(QPainter &p, const QRect &r, int dir, const QColor &c, int shift)
{
    // For a box of 17 by 17, half is 4: five columns, 1, 3, 5, 7 and 9 pixels high, growing from
    // the tip towards the base.
    const int half = std::max(1, std::min(r.width(), r.height()) / 4);
    const int cx = r.center().x() + shift, cy = r.center().y() + shift;
    for (int i = 0; i <= half; ++i) {
        const int x = dir < 0 ? cx - half / 2 + i : cx + half / 2 - i;
        p.fillRect(QRect(x, cy - i, 1, 2 * i + 1), c);
    }
}

} // namespace

QRect ScrollBar::partRect(QStyle::SubControl part) const
{
    // The option is filled from the bar's present value and range, so the thumb's rectangle is
    // right only until either changes; callers ask again instead of keeping it.
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, this);
}

void ScrollBar::setProfile(ColourProfile profile)
{
    profile_ = profile;
    update();
}

void ScrollBar::paintEvent(QPaintEvent *)
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const auto rect = [&](QStyle::SubControl sc) { return partRect(sc); };
    QPainter p(this);
    const bool pressedPage = isSliderDown() == false && (opt.activeSubControls & (QStyle::SC_ScrollBarAddPage
                                                                                  | QStyle::SC_ScrollBarSubPage));
    using kit::Role;
    const ColourProfile profile = profile_;
    // The groove comes first, since the buttons and the thumb are painted over it.
    p.fillRect(rect(QStyle::SC_ScrollBarGroove),
               kit::colour(pressedPage ? Role::ScrollGroovePressed : Role::ScrollGroove, profile));
    const QColor ink = kit::colour(isEnabled() ? Role::ScrollInk : Role::ScrollInkDisabled, profile);
    const bool subDown = opt.activeSubControls & QStyle::SC_ScrollBarSubLine;
    const bool addDown = opt.activeSubControls & QStyle::SC_ScrollBarAddLine;
    const QRect sub = rect(QStyle::SC_ScrollBarSubLine), add = rect(QStyle::SC_ScrollBarAddLine);
    const int t = scaledLine(1, FormScale::of(this));
    raisedBox(p, sub, subDown, t, profile);
    arrow(p, sub, -1, ink, subDown ? t : 0);
    raisedBox(p, add, addDown, t, profile);
    arrow(p, add, 1, ink, addDown ? t : 0);
    raisedBox(p, rect(QStyle::SC_ScrollBarSlider), false, t, profile);
    if (hasFocus()) {
        // A dotted focus mark inside the thumb, as classic bars show it.
        if (t == 1) {
            p.setPen(QPen(kit::colour(Role::FocusMark, profile), 1, Qt::DotLine));
            // A one-pixel pen draws its right and bottom lines one pixel beyond the rectangle's
            // last, so 3 there matches 2 on the other sides: in a thumb covering 0 to 15 the mark
            // runs from 2 to 13.
            p.drawRect(rect(QStyle::SC_ScrollBarSlider).adjusted(2, 2, -3, -3));
        } else {
            const QRect thumb = rect(QStyle::SC_ScrollBarSlider).adjusted(2 * t, 2 * t, -2 * t, -2 * t);
            // Flat caps end each dot at its own length; the default square caps would extend into
            // the gaps.
            p.setPen(QPen(kit::colour(Role::FocusMark, profile), t, Qt::DotLine, Qt::FlatCap));
            // A wide pen is centred on its path, so the path moves in by half a width: at t = 2 it
            // lies 1 pixel inside, and the stroke stays within the inset rectangle.
            p.drawRect(QRectF(thumb).adjusted(t / 2.0, t / 2.0, -t / 2.0, -t / 2.0));
        }
    }
}
