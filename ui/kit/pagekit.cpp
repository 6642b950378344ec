#include "pagekit.h"

#include "language.h"

#include "nuclides.h"
#include "spectrum.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kit {

QFont pageFont(int pixelSize, bool bold, bool italic)
{
    QFont f(FontFamily);
    f.setPixelSize(pixelSize);
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    f.setItalic(italic);
    return f;
}

namespace {

const char *PageProperty = "betaPage";
const char *HeadingProperty = "betaHeading";

} // namespace

void makePage(QWidget *page, int width, int height)
{
    page->setProperty(PageProperty, true);
    page->setFixedSize(width, height);
    page->setFont(pageFont(15));
    colourPage(page, profileOf(page));
    page->setAutoFillBackground(true);
}

void colourPage(QWidget *page, ColourProfile profile)
{
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, colour(Role::Page, profile));
    pal.setColor(QPalette::WindowText, colour(Role::PageText, profile));
    pal.setColor(QPalette::Text, colour(Role::PageText, profile));
    page->setPalette(pal);
    for (QLabel *l : page->findChildren<QLabel *>())
        if (l->property(HeadingProperty).toBool())
            setTextColour(l, colour(Role::Heading, profile));
    page->update();
}

QList<QWidget *> pagesIn(QWidget *top)
{
    QList<QWidget *> pages;
    for (QWidget *w : top->findChildren<QWidget *>())
        if (w->property(PageProperty).toBool())
            pages.append(w);
    return pages;
}

void colourHeading(QLabel *heading)
{
    heading->setProperty(HeadingProperty, true);
    setTextColour(heading, colour(Role::Heading, profileOf(heading)));
}

QLabel *addLabel(QWidget *page, const QString &text, const QFont &font, int x, int y, int width,
                 bool wrap)
{
    auto *label = new QLabel(text, page);
    label->setFont(font);
    label->setWordWrap(wrap);
    label->setTextFormat(text.contains(QLatin1Char('<')) ? Qt::RichText : Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int height = wrap ? label->heightForWidth(width) : label->sizeHint().height();
    if (!wrap)
        width = std::max(width, label->sizeHint().width());
    label->setGeometry(x, y, width, height);
    return label;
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
    const QString point = locale.decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 128 ? char(point.at(0).unicode()) : '.';
}

int scriptSize(int px) { return std::max(9, int(std::lround(px * 0.7))); }

// Round axis end with four or five ticks of 1, 2 or 5 times a power of ten.
Axis niceAxis(double top)
{
    if (!(top > 0))
        return {1, 0.2, 1};
    const double raw = top / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * magnitude;
    for (double m : {1.0, 2.0, 5.0})
        if (m * magnitude >= raw * (1 - 1e-9)) {
            step = m * magnitude;
            break;
        }
    const double max = std::ceil(top / step - 1e-9) * step;
    const int decimals = std::max(0, -int(std::floor(std::log10(step) + 1e-9)));
    return {max, step, decimals};
}

void drawArrowHead(QPainter &p, QPointF tip, QPointF direction, double size)
{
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
    for (int i = 0; i * x.step <= x.max * (1 + 1e-9); ++i) {
        const double v = i * x.step;
        const QPointF at = toPixel(v, 0);
        p.setPen(grid);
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
    drawArrowHead(p, yArrowEnd(), QPointF(0, -1), 9);
}

} // namespace kit
