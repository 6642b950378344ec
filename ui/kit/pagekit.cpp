/*
 * Provides the shared pieces for pages laid out in design pixels: fonts, colours, labels, size
 * hints, number formats and plot axes. Texts are measured on throwaway probe widgets rather than
 * on the shown ones, whose fonts may already be scaled, and the result is handed to FormScale as
 * design geometry. Plots first get round axes from niceAxis, then map values through PlotFrame,
 * which also draws the grid and the axes. Changing the language runs separately through
 * followDefaultLocale, which has to rescue half-typed numbers.
 */
#include "pagekit.h"

#include "formscale.h"
#include "language.h"

#include "nuclides.h"
#include "spectrum.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <functional>

namespace kit {

QFont pageFont(int pixelSize, bool bold, bool italic)
{
    QFont f(FontFamily);
    f.setPixelSize(pixelSize);
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    f.setItalic(italic);
    return f;
}

void makePage(QWidget *page, int width, int height)
{
    page->setFixedSize(width, height);
    page->setFont(pageFont(15));
    // Without this the page's background colour from colourPage would not be painted for a plain
    // child widget.
    page->setAutoFillBackground(true);
}

void colourPage(QWidget *page, ColourProfile profile)
{
    // Starts from the present palette, so roles not set here keep their colours.
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, colour(Role::Page, profile));
    pal.setColor(QPalette::WindowText, colour(Role::PageText, profile));
    pal.setColor(QPalette::Text, colour(Role::PageText, profile));
    page->setPalette(pal);
    page->update();
}

void colourHeading(QLabel *heading, ColourProfile profile)
{
    setTextColour(heading, colour(Role::Heading, profile));
}

QLabel *addLabel(QWidget *page, const QString &text, const QFont &font, int x, int y, int width,
                 bool wrap)
{
    auto *label = new QLabel(page);
    label->setFont(font);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeLabel(label, text, x, y, width, wrap);
    return label;
}

namespace {

// A font as a form shown at scale s sets it: in whole pixels, rounded down.
QFont fontAtScale(QFont f, double s)
{
    // The small addend keeps a product that falls a hair short of a whole number from losing a
    // pixel. 15 px at scale 1.25 gives 18.75 and thus 18. A font sized in points reports -1 and is
    // left as it is.
    if (s != 1 && f.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(std::floor(f.pixelSize() * s + 1e-9))));
    return f;
}

// What a text needs, in design pixels, measured with `measure` on a label
// apart (shown scaled, its own font is not the design font): at 1:1, and at
// the scale it is shown at, where a font in whole pixels can need a little
// more than its design size scaled.
QSize designNeed(const QWidget *w, const std::function<QSize(const QFont &font, double scale)> &measure)
{
    const QFont font = FormScale::designFont(w);
    QSize need = measure(font, 1);
    if (const double s = FormScale::of(w); s != 1) {
        const QSize scaled = measure(fontAtScale(font, s), s);
        // Scaled needs are divided back and rounded up, then the larger of the two wins per
        // dimension. A text that needs 80 at 1:1 and 103 at scale 1.25 gets 83, since 103 / 1.25 =
        // 82.4.
        need = need.expandedTo(QSize(int(std::ceil(scaled.width() / s)), int(std::ceil(scaled.height() / s))));
    }
    return need;
}

} // namespace

void placeLabel(QLabel *label, const QString &text, int x, int y, int width, bool wrap)
{
    // Any "<" in the text makes it rich text, so a literal one has to be escaped by the caller.
    // Format and text are set before measuring, because the probe copies the label's format.
    label->setTextFormat(text.contains(QLatin1Char('<')) ? Qt::RichText : Qt::PlainText);
    label->setText(text);
    const QSize need = designNeed(label, [&](const QFont &font, double s) {
        QLabel probe(text);
        probe.setFont(font);
        probe.setWordWrap(wrap);
        probe.setTextFormat(label->textFormat());
        probe.setAlignment(label->alignment());
        if (!wrap)
            return probe.sizeHint();
        // A wrapped label keeps its width and grows in height, so the probe is asked for its
        // height at the width it really gets on screen.
        const int scaledWidth = int(std::lround(width * s));
        return QSize(scaledWidth, probe.heightForWidth(scaledWidth));
    });
    // Without wrapping, the given width is only a minimum: a longer text makes the label wider
    // rather than being cut off.
    FormScale::setDesignGeometry(label, QRect(x, y, wrap ? width : std::max(width, need.width()), need.height()));
}

QSize designSizeHint(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return designNeed(w, [l](const QFont &font, double) {
            // The probe gets the label's wrapping but no width, so for a wrapped text the result
            // is Qt's own proposal.
            QLabel probe(l->text());
            probe.setTextFormat(l->textFormat());
            probe.setWordWrap(l->wordWrap());
            probe.setFont(font);
            return probe.sizeHint();
        });
    // Controls at 1:1 only: their frames and least widths come from the
    // style, which the form scales with them.
    const QFont font = FormScale::designFont(w);
    if (auto *c = qobject_cast<const QCheckBox *>(w)) {
        QCheckBox probe(c->text());
        probe.setFont(font);
        return probe.sizeHint();
    }
    if (auto *b = qobject_cast<const QPushButton *>(w)) {
        QPushButton probe(b->text());
        probe.setFont(font);
        return probe.sizeHint();
    }
    if (auto *c = qobject_cast<const QComboBox *>(w)) {
        QComboBox probe;
        // The items are copied because the size hint of a combo box can depend on its longest
        // entry.
        for (int i = 0; i < c->count(); ++i)
            probe.addItem(c->itemText(i));
        probe.setSizeAdjustPolicy(c->sizeAdjustPolicy());
        probe.setFont(font);
        // Its arrow and frame as the form shows them, too.
        QSize need = probe.sizeHint();
        if (const double s = FormScale::of(c); s != 1)
            need.setWidth(std::max(need.width(), int(std::ceil(c->sizeHint().width() / s))));
        return need;
    }
    // Other kinds of widget are not measured; they report the design size they already have.
    return FormScale::designGeometry(w).size();
}

void moveTo(QWidget *w, int x, int y)
{
    // Keeps the design size and changes only the position, also in design pixels.
    FormScale::setDesignGeometry(w, QRect(QPoint(x, y), FormScale::designGeometry(w).size()));
}

namespace {

// What a spin box shows for its value, without a value being typed.
QString shownValue(const QAbstractSpinBox *box)
{
    if (auto *d = qobject_cast<const QDoubleSpinBox *>(box))
        return d->prefix() + d->textFromValue(d->value()) + d->suffix();
    if (auto *i = qobject_cast<const QSpinBox *>(box)) {
        QLocale l = i->locale();
        // The locale alone would write 1234 with a group separator, which the box does not show by
        // default, and the comparison in followDefaultLocale would then mistake an untouched value
        // for a typed one.
        l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
        return i->prefix() + l.toString(i->value()) + i->suffix();
    }
    // For other kinds of spin box this is the shown text itself, so they never count as being
    // edited.
    return box->text();
}

} // namespace

// Works in three steps whose order matters: note unfinished input with its old locale, let the
// windows take the new default, then write the input back. Once the locale changes, the boxes
// rewrite their text from the last value and what was typed would be lost.
void followDefaultLocale(QWidget *root)
{
    // A value typed and not finished: the text, the locale it was typed in.
    struct Typed {
        QPointer<QAbstractSpinBox> box;
        QString text;
        QLocale locale;
    };
    QList<Typed> typed;
    QList<QWidget *> windows{root};
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // Windows among the children are collected separately, because a window does not take its
        // locale from its parent by default.
        if (w->isWindow())
            windows << w;
        if (auto *box = qobject_cast<QAbstractSpinBox *>(w); box && box->text() != shownValue(box))
            typed << Typed{box, box->text(), box->locale()};
    }
    // Each window hands the default locale down to its widgets, which show
    // their numbers again.
    for (QWidget *w : windows)
        if (!w->testAttribute(Qt::WA_SetLocale))
            w->unsetLocale();
    for (const Typed &t : typed) {
        // The box is held by a guarded pointer, so one deleted during the locale change is simply
        // skipped.
        if (!t.box)
            continue;
        QString text = t.text;
        if (auto *d = qobject_cast<QDoubleSpinBox *>(t.box.data())) {
            bool ok = false;
            QString number = text;
            if (number.startsWith(d->prefix()) && number.endsWith(d->suffix()))
                number = number.mid(d->prefix().size(), number.size() - d->prefix().size() - d->suffix().size());
            // Read in the locale it was typed in: "0,5" under German becomes 0.5 and, with three
            // decimals, "0.500" under English. Input that does not parse, such as a lone minus
            // sign, goes back unchanged, as does that of integer boxes.
            const double v = t.locale.toDouble(number.trimmed(), &ok);
            QLocale now = d->locale();
            now.setNumberOptions(now.numberOptions() | QLocale::OmitGroupSeparator);
            if (ok)
                text = d->prefix() + now.toString(v, 'f', d->decimals()) + d->suffix();
        }
        if (auto *edit = t.box->findChild<QLineEdit *>(); edit && edit->text() != text)
            edit->setText(text);
    }
}

void setTextColour(QWidget *w, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

QString pageNumber(double v, int decimals)
{
    return pageLocale().toString(v, 'f', decimals);
}

char decimalCharacter(const QLocale &locale)
{
    // The result is a single char, so a separator outside ASCII or of several characters is
    // replaced by a point.
    const QString point = locale.decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 128 ? char(point.at(0).unicode()) : '.';
}

// 20 px gives 14, while 12 px would give 8 and is raised to 9. The floor also stops scripts of
// scripts from shrinking further.
int scriptSize(int px) { return std::max(9, int(std::lround(px * 0.7))); }

// Round axis end with four or five ticks of 1, 2 or 5 times a power of ten.
Axis niceAxis(double top)
{
    // Zero, negative and NaN all end up here and get a usable axis from 0 to 1, so toPixel never
    // divides by zero.
    if (!(top > 0))
        return {1, 0.2, 1};
    // Example with top 0.66: raw is 0.132 and magnitude 0.1; 0.1 is too small, so the step becomes
    // 0.2. The end is rounded up to 4 steps, 0.8, and one decimal is shown.
    const double raw = top / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    // Stays in force when raw exceeds 5 times the magnitude: top 3.5 gives raw 0.7, so the step is
    // 1 and the axis ends at 4.
    double step = 10 * magnitude;
    for (double m : {1.0, 2.0, 5.0})
        if (m * magnitude >= raw * (1 - 1e-9)) {
            step = m * magnitude;
            break;
        }
    const double max = std::ceil(top / step - 1e-9) * step;
    // Steps of 1 and more need no decimals. The addend keeps the logarithm of an exact power of
    // ten from slipping to the next lower integer.
    const int decimals = std::max(0, -int(std::floor(std::log10(step) + 1e-9)));
    return {max, step, decimals};
}

void drawArrowHead(QPainter &p, QPointF tip, QPointF direction, double size)
{
    // The direction may have any length except zero, since it is divided by that length.
    const double len = std::hypot(direction.x(), direction.y());
    const QPointF d = direction / len, n(-d.y(), d.x());
    const QPointF back = tip - d * size;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back + n * size * 0.45);
    head.lineTo(back - n * size * 0.45);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

// Draws "E" with index "k" and the rest of a label, starting at the baseline.
void drawIndexedLabel(QPainter &p, QPointF o, const QString &symbol, const QString &index,
                      const QString &rest, int px)
{
    const QFont italic = pageFont(px, false, true), plain = pageFont(px), small = pageFont(scriptSize(px));
    p.setFont(italic);
    p.drawText(o, symbol);
    // The advances here and in indexedLabelWidth are the same sums; change them together, or
    // right-aligned labels drift.
    o.rx() += QFontMetricsF(italic).horizontalAdvance(symbol) + 0.06 * px;
    p.setFont(small);
    p.drawText(QPointF(o.x(), o.y() + 0.24 * px), index);
    o.rx() += QFontMetricsF(small).horizontalAdvance(index);
    p.setFont(plain);
    p.drawText(o, rest);
}

double indexedLabelWidth(const QString &symbol, const QString &index, const QString &rest, int px)
{
    return QFontMetricsF(pageFont(px, false, true)).horizontalAdvance(symbol) + 0.06 * px
        + QFontMetricsF(pageFont(scriptSize(px))).horizontalAdvance(index)
        + QFontMetricsF(pageFont(px)).horizontalAdvance(rest);
}

QPointF PlotFrame::toPixel(double xv, double yv) const
{
    // Values are not clamped, so anything beyond the axis lands outside the area and callers must
    // limit it. With the area from 64 to 464 and an axis to 0.8, x = 0.6 lands at 364. The y axis
    // is flipped because pixels count downwards.
    return QPointF(area.left() + xv / x.max * area.width(), area.bottom() - yv / y.max * area.height());
}

QPointF PlotFrame::xArrowEnd() const
{
    return QPointF(area.right() + 18, area.bottom());
}

QPointF PlotFrame::yArrowEnd() const
{
    return QPointF(area.left(), area.top() - 16);
}

void PlotFrame::drawGrid(QPainter &p, ColourProfile profile) const
{
    const QFont tickFont = pageFont(14);
    const QFontMetricsF tickFm(tickFont);
    p.setFont(tickFont);
    const QColor grid = colour(Role::Grid, profile), Ink = colour(Role::PageText, profile);
    // Each tick is computed from its index, so rounding errors do not add up, and the tolerance
    // keeps the last tick at the axis end from being dropped.
    for (int i = 0; i * x.step <= x.max * (1 + 1e-9); ++i) {
        const double v = i * x.step;
        const QPointF at = toPixel(v, 0);
        p.setPen(grid);
        // No grid line at zero, where drawAxes puts the axis itself.
        if (i > 0)
            p.drawLine(QPointF(at.x(), area.top()), at);
        p.setPen(Ink);
        p.drawLine(at, at + QPointF(0, 5));
        const QString text = i == 0 ? QStringLiteral("0") : pageNumber(v, x.decimals);
        p.drawText(QRectF(at.x() - 40, at.y() + 6, 80, tickFm.height()), Qt::AlignHCenter, text);
    }
    for (int i = 0; i * y.step <= y.max * (1 + 1e-9); ++i) {
        const double v = i * y.step;
        const QPointF at = toPixel(0, v);
        p.setPen(grid);
        if (i > 0)
            p.drawLine(at, QPointF(area.right(), at.y()));
        p.setPen(Ink);
        p.drawLine(at, at - QPointF(5, 0));
        const QString text = i == 0 ? QStringLiteral("0") : pageNumber(v, y.decimals);
        // The box runs from the widget's left edge to 8 pixels before the axis, so the left margin
        // of the area limits how long a label may be.
        p.drawText(QRectF(0, at.y() - tickFm.height() / 2, at.x() - 8, tickFm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, text);
    }
}

void PlotFrame::drawAxes(QPainter &p, ColourProfile profile) const
{
    p.setPen(QPen(colour(Role::PageText, profile), 1.3));
    const QPointF origin = toPixel(0, 0);
    p.drawLine(origin, xArrowEnd());
    p.drawLine(origin, yArrowEnd());
    drawArrowHead(p, xArrowEnd(), QPointF(1, 0), 9);
    // Up is negative y in painter coordinates.
    drawArrowHead(p, yArrowEnd(), QPointF(0, -1), 9);
}

} // namespace kit
