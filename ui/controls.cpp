/*
 * Widgets that either paint themselves with plain filled rectangles or only preset a few
 * properties of their Qt base class. The setters store a value and ask for a repaint, and the
 * later paint event reads it. The scroll bar takes only its geometry from the style and draws
 * every part itself through two helpers, raisedBox() and arrow(). Radio buttons and the scroll bar
 * also handle the arrow keys on their own and leave other keys to the base class.
 */
#include "controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>

Shape::Shape(QWidget *parent) : QWidget(parent)
{
    // Clicks pass through to whatever lies beneath, so a shape laid over a control doesn't block
    // it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBrushColor(const QColor &c)
{
    // Setting the same colour again costs no repaint.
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
    // A negative width becomes 0, which paintEvent() treats as no frame.
    penWidth_ = std::max(0, w);
    update();
}

void Shape::setClearBrush(bool clear)
{
    clear_ = clear;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    if (!clear_)
        p.fillRect(r, brush_);
    // The frame is capped at half the shorter side, rounded up, so it can't leave the bounds. In a
    // shape 5 high a pen of 10 becomes 3: rows 0 to 2 and 2 to 4, filling it completely.
    const int w = std::min({penWidth_, (r.width() + 1) / 2, (r.height() + 1) / 2});
    if (w <= 0)
        return;
    // The pen lies wholly inside the bounds, as a frame w pixels wide.
    p.fillRect(QRect(r.left(), r.top(), r.width(), w), pen_);
    // QRect::bottom() is the last row inside, hence the + 1: with height 10 and w 3 the band
    // starts at 9 - 3 + 1 = 7 and covers rows 7 to 9.
    p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), pen_);
    p.fillRect(QRect(r.left(), r.top(), w, r.height()), pen_);
    p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), pen_);
}

Label::Label(QWidget *parent) : QLabel(parent)
{
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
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

void Image::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    // Drawn unscaled from the top left corner; whatever exceeds the widget is clipped.
    p.drawImage(0, 0, picture_);
}

PaintBox::PaintBox(QWidget *parent) : QWidget(parent)
{
    // Qt doesn't erase the background of an opaque widget, so the onPaint callback has to cover
    // the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::paintEvent(QPaintEvent *)
{
    if (!onPaint)
        return;
    QPainter p(this);
    // The painter lives only for this call, so the callback must not keep a reference to it.
    onPaint(p);
}

Panel::Panel(QWidget *parent) : QWidget(parent)
{
    // This holds because paintEvent() fills the full rectangle before it draws the edges.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setColor(const QColor &c)
{
    // The colour lives in the palette's Window role; setPalette() also brings about the repaint,
    // so no update() is needed.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, color());
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::white);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::white);
    // The grey edges come after the white ones and so own the top right and bottom left corners.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(128, 128, 128));
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), QColor(128, 128, 128));
}

Edit::Edit(QWidget *parent) : QLineEdit(parent)
{
    QPalette pal = palette();
    // Fixed colours keep the field black on white even under a dark system palette.
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

Button::Button(QWidget *parent) : QPushButton(parent)
{
    // In a dialog an auto-default button could otherwise be pressed by Enter.
    setAutoDefault(false);
}

RadioButton::RadioButton(QWidget *parent) : QRadioButton(parent)
{
    // Follow the check with the tab stop: only the checked button of the
    // group can be reached with Tab.
    connect(this, &QAbstractButton::toggled, this,
            [this](bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); });
    // toggled() fires only on a change and a new button starts unchecked, so the first policy is
    // set by hand.
    setFocusPolicy(Qt::ClickFocus);
}

// An arrow key moves focus and check together to the next usable radio button under the same
// parent, in the order of the parent's child list. The button therefore needs a parent.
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
    QList<RadioButton *> group;
    for (QObject *o : parentWidget()->children())
        if (auto *b = qobject_cast<RadioButton *>(o); b && b->isVisible() && b->isEnabled())
            group.append(b);
    const qsizetype i = group.indexOf(this);
    // With no other button to go to, the key has no effect.
    if (group.size() < 2 || i < 0)
        return;
    // Adding the size keeps the index from going negative: from button 0 of 3 a step of -1 gives
    // (0 - 1 + 3) % 3 = 2, the last one.
    RadioButton *next = group[(i + step + group.size()) % group.size()];
    next->setFocus(Qt::TabFocusReason);
    // The check fires toggled(), which turns this button into the group's tab stop.
    next->setChecked(true);
}

ProgressBar::ProgressBar(QWidget *parent) : QProgressBar(parent)
{
    setTextVisible(false);
    setFocusPolicy(Qt::NoFocus);
}

ScrollBar::ScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    // QScrollBar takes no focus by default; without this the keys below would not arrive and
    // paintEvent() would draw no focus mark.
    setFocusPolicy(Qt::StrongFocus);
}

void ScrollBar::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        // setValue() clamps to the range, so no step needs its own check: at 98 of 100 a step of 5
        // ends at 100.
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
    e->accept();
}

namespace {

// A raised 3-D box: white top-left, grey and dark grey bottom-right.
void raisedBox(QPainter &p, const QRect &r, bool pressed)
{
    const QColor face(240, 240, 240), light(255, 255, 255), shadow(160, 160, 160), dark(105, 105, 105);
    p.fillRect(r, face);
    if (pressed) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), shadow);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), shadow);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), shadow);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), shadow);
        return;
    }
    // Light edges first, dark ones after, so the two shared corners come out dark.
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), light);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), light);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
    // The inner shadow line needs a box of at least 4 by 4, or it would run into the outer edges.
    if (r.width() > 3 && r.height() > 3) {
        p.fillRect(QRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 1), shadow);
        p.fillRect(QRect(r.right() - 1, r.top() + 1, 1, r.height() - 2), shadow);
    }
}

// A small solid triangle pointing left (dir -1) or right (dir 1), as rows of
// pixels so no smoothing is involved.
void arrow(QPainter &p, const QRect &r, int dir, const QColor &c, int shift)
{
    // A quarter of the shorter side, but at least 1: a 16 by 16 button gives 4, hence five columns
    // 1, 3, 5, 7 and 9 pixels high.
    const int half = std::max(1, std::min(r.width(), r.height()) / 4);
    const int cx = r.center().x() + shift, cy = r.center().y() + shift;
    for (int i = 0; i <= half; ++i) {
        // Column 0 is the tip. With half 4 and dir -1 it stands at cx - 2 and the columns grow
        // rightwards to cx + 2; dir 1 mirrors this.
        const int x = dir < 0 ? cx - half / 2 + i : cx + half / 2 - i;
        p.fillRect(QRect(x, cy - i, 1, 2 * i + 1), c);
    }
}

} // namespace

QRect ScrollBar::partRect(QStyle::SubControl part) const
{
    // The option is filled afresh on each call, so the rectangle fits the bar's present value,
    // range and size.
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, this);
}

void ScrollBar::paintEvent(QPaintEvent *)
{
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const auto rect = [&](QStyle::SubControl sc) { return partRect(sc); };
    QPainter p(this);
    const bool pressedPage = isSliderDown() == false && (opt.activeSubControls & (QStyle::SC_ScrollBarAddPage
                                                                                  | QStyle::SC_ScrollBarSubPage));
    // The groove goes first because the buttons and the thumb are painted over it.
    p.fillRect(rect(QStyle::SC_ScrollBarGroove), pressedPage ? QColor(160, 160, 160) : QColor(224, 224, 224));
    const QColor ink = isEnabled() ? QColor(0, 0, 0) : QColor(160, 160, 160);
    const bool subDown = opt.activeSubControls & QStyle::SC_ScrollBarSubLine;
    const bool addDown = opt.activeSubControls & QStyle::SC_ScrollBarAddLine;
    const QRect sub = rect(QStyle::SC_ScrollBarSubLine), add = rect(QStyle::SC_ScrollBarAddLine);
    raisedBox(p, sub, subDown);
    arrow(p, sub, -1, ink, subDown ? 1 : 0);
    raisedBox(p, add, addDown);
    arrow(p, add, 1, ink, addDown ? 1 : 0);
    raisedBox(p, rect(QStyle::SC_ScrollBarSlider), false);
    if (hasFocus()) {
        // A dotted focus mark inside the thumb, as classic bars show it.
        const QRect thumb = rect(QStyle::SC_ScrollBarSlider).adjusted(2, 2, -3, -3);
        p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        // drawRect() with a 1 pixel pen reaches one pixel past the rectangle's right and bottom,
        // hence 3 there against 2 at the left and top: a thumb 20 wide keeps 2 pixels free on
        // either side.
        p.drawRect(thumb);
    }
}
