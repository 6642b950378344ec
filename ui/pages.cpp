/*
 * Builds two pages of child widgets at fixed places: one explains a beta spectrum with text,
 * typeset formulas, a sketch and a plot, the other shows a table of nuclide data. Formulas are
 * trees of shared, constant nodes; a parent measures its children and paints them at offsets taken
 * from those measures, so measure() and paint() of a node have to agree. The constructors lay out
 * from top to bottom, each step starting where the measured height of the last one ends. The plot
 * and the two queries of InfoPage read the experiment's state through a pointer, so that state
 * must outlive the page.
 */
#include "pages.h"

#include "pagekit.h"

#include "experiment.h"
#include "nuclides.h"
#include "spectrum.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace pages {

namespace {

// ---------------------------------------------------------------------------
// Formula typesetting: a tiny box model. Every node knows its width and its
// extent above and below the baseline at a given pixel size and paints itself
// with the left end of its baseline at a given point.

struct Extent {
    // Ascent and descent are both counted as positive distances from the baseline, so a node's
    // full height is their sum.
    double width = 0, ascent = 0, descent = 0;
};

// The pixel size comes with each call instead of being stored, so one node can serve at full size
// in one place and at script size in another. Nodes do not change after construction, which is
// what lets several formulas share them.
class Formula {
public:
    virtual ~Formula() = default;
    virtual Extent measure(int px) const = 0;
    virtual void paint(QPainter &p, QPointF origin, int px) const = 0;
    // Extra room a superscript needs after a slanted letter.
    virtual double italicCorrection(int) const { return 0; }
};
using Node = std::shared_ptr<const Formula>;

// At 21 pixels a stroke is 1.4 wide; below 15 pixels it stays at 1, so bars and root signs do not
// fade in small scripts.
double ruleThickness(int px) { return std::max(1.0, px / 15.0); }
// Height of the fraction bar and of the middle of "+" and "−".
double mathAxis(int px) { return 0.3 * px; }

// A run of characters in one style. The padding is given in em and applied on both sides, so it
// grows with the pixel size; measure() counts it twice and paint() starts after the first half.
class Text : public Formula {
public:
    Text(QString s, bool italic, double padEm) : s_(std::move(s)), italic_(italic), pad_(padEm) {}

    Extent measure(int px) const override
    {
        const QFontMetricsF fm(pageFont(px, false, italic_));
        // The rectangle is relative to the baseline with y pointing down, so ink above it has a
        // negative top, hence the minus sign below. A minus sign floats wholly above the baseline
        // and has a negative bottom, which the maximum turns into a descent of 0.
        const QRectF ink = fm.tightBoundingRect(s_);
        // Cap height at least, so roots and scripts line up over small letters.
        return {fm.horizontalAdvance(s_) + 2 * pad_ * px,
                std::max(fm.capHeight(), -ink.top()), std::max(0.0, ink.bottom())};
    }

    void paint(QPainter &p, QPointF o, int px) const override
    {
        p.setFont(pageFont(px, false, italic_));
        p.drawText(QPointF(o.x() + pad_ * px, o.y()), s_);
    }

    // A tenth of an em for slanted text, 2.1 pixels at size 21. Other nodes keep the default of 0,
    // so an exponent after a closing bracket is not pushed away.
    double italicCorrection(int px) const override { return italic_ ? 0.1 * px : 0; }

private:
    QString s_;
    bool italic_;
    double pad_;
};

// An invisible gap. It takes part only through its width; with no ascent or descent it never makes
// a row taller.
class Space : public Formula {
public:
    explicit Space(double em) : em_(em) {}
    Extent measure(int px) const override { return {em_ * px, 0, 0}; }
    void paint(QPainter &, QPointF, int) const override {}

private:
    double em_;
};

// Sets its items side by side on one common baseline. The width is the sum of theirs, while ascent
// and descent are the largest found, so one tall fraction makes the whole row tall. An empty row
// measures zero.
class Row : public Formula {
public:
    explicit Row(std::vector<Node> items) : items_(std::move(items)) {}

    Extent measure(int px) const override
    {
        Extent e;
        for (const Node &n : items_) {
            const Extent m = n->measure(px);
            e.width += m.width;
            e.ascent = std::max(e.ascent, m.ascent);
            e.descent = std::max(e.descent, m.descent);
        }
        return e;
    }

    void paint(QPainter &p, QPointF o, int px) const override
    {
        for (const Node &n : items_) {
            n->paint(p, o, px);
            // Each item starts where the measured width of the one before ends; the point is this
            // call's own copy, so the caller's origin stays put.
            o.rx() += n->measure(px).width;
        }
    }

private:
    std::vector<Node> items_;
};

// A base with an index, an exponent or both; either may be null, the base may not. The two stand
// one above the other behind the base and are measured and painted at the smaller script size,
// while their shifts are reckoned from the full size.
class Scripts : public Formula {
public:
    Scripts(Node base, Node sub, Node sup)
        : base_(std::move(base)), sub_(std::move(sub)), sup_(std::move(sup))
    {
    }

    Extent measure(int px) const override
    {
        const Extent b = base_->measure(px);
        const Extent sub = sub_ ? sub_->measure(scriptSize(px)) : Extent{};
        const Extent sup = sup_ ? sup_->measure(scriptSize(px)) : Extent{};
        // Index and exponent share the same stretch of line, so the wider of them counts, not the
        // sum. The slant correction belongs to the exponent alone, as in paint(), and 0.04 em
        // keeps the next item clear.
        return {b.width + std::max(sub.width, sup.width + base_->italicCorrection(px)) + 0.04 * px,
                std::max(b.ascent, supShift(b, px) + sup.ascent),
                std::max(b.descent, subShift(b, px) + sub.descent)};
    }

    void paint(QPainter &p, QPointF o, int px) const override
    {
        const Extent b = base_->measure(px);
        base_->paint(p, o, px);
        if (sup_)
            sup_->paint(p, QPointF(o.x() + b.width + base_->italicCorrection(px), o.y() - supShift(b, px)),
                        scriptSize(px));
        if (sub_)
            sub_->paint(p, QPointF(o.x() + b.width, o.y() + subShift(b, px)), scriptSize(px));
    }

private:
    double supShift(const Extent &b, int px) const
    {
        // An exponent goes up by a fixed share of the size, a little more when an index needs room
        // below it, but follows a tall base. At 20 pixels without an index: a base 14 high gives
        // max(8.4, 8) = 8.4, one 30 high gives max(8.4, 24) = 24.
        return std::max(sub_ ? 0.46 * px : 0.42 * px, b.ascent - 0.3 * px);
    }
    double subShift(const Extent &b, int px) const
    {
        // The index drops at least 0.24 em, and as far as the base itself reaches below the line,
        // so it hangs at the foot of a deep base.
        return std::max(0.24 * px, b.descent);
    }

    Node base_, sub_, sup_;
};

// The bar lies on the math axis, level with the middle of plus and minus signs beside it, and not
// on the baseline. Numerator and denominator are stacked outwards from it with equal gaps.
class Fraction : public Formula {
public:
    Fraction(Node num, Node den) : num_(std::move(num)), den_(std::move(den)) {}

    Extent measure(int px) const override
    {
        const Extent n = num_->measure(px), d = den_->measure(px);
        const double t = ruleThickness(px), g = gap(px), a = mathAxis(px);
        // Distances are summed from the baseline: up to the axis, half the bar, the gap, then the
        // numerator. At 20 pixels, with both parts 14 high and no descent, the ascent is 6 + 0.67
        // + 3.2 + 14 = 23.87 and the descent 14 + 3.2 + 0.67 - 6 = 11.87.
        return {std::max(n.width, d.width) + 0.3 * px, a + t / 2 + g + n.descent + n.ascent,
                d.ascent + g + t / 2 - a + d.descent};
    }

    void paint(QPainter &p, QPointF o, int px) const override
    {
        const Extent n = num_->measure(px), d = den_->measure(px), e = measure(px);
        const double t = ruleThickness(px), g = gap(px), a = mathAxis(px);
        // The narrower part is centred over or under the wider one. The offsets lead to each
        // part's own baseline, so the numerator's descent and the denominator's ascent enter here.
        num_->paint(p, QPointF(o.x() + (e.width - n.width) / 2, o.y() - a - t / 2 - g - n.descent),
                    px);
        den_->paint(p, QPointF(o.x() + (e.width - d.width) / 2, o.y() - a + t / 2 + g + d.ascent),
                    px);
        // The bar is inset by 0.08 em on each side, while the wider part is inset by 0.15, so the
        // bar overhangs it by 0.07 em at both ends. The space outside the bar keeps it from
        // touching its neighbours.
        p.fillRect(QRectF(o.x() + 0.08 * px, o.y() - a - t / 2, e.width - 0.16 * px, t),
                   p.pen().color());
    }

private:
    static double gap(int px) { return 0.16 * px; }
    Node num_, den_;
};

// A root sign drawn as one path that grows with its content. Sign width, gap and stroke width come
// from the same helpers in measure() and paint(); a change to only one of the two would let the
// sign run out of the room reserved for it.
class Root : public Formula {
public:
    explicit Root(Node content) : content_(std::move(content)) {}

    Extent measure(int px) const override
    {
        const Extent c = content_->measure(px);
        // The mitred point at the foot of the sign reaches about one stroke
        // width below the end of its centre line.
        return {signWidth(px) + c.width + 0.1 * px,
                c.ascent + gap(px) + ruleThickness(px), c.descent + 0.08 * px + 1.5 * ruleThickness(px)};
    }

    void paint(QPainter &p, QPointF o, int px) const override
    {
        const Extent c = content_->measure(px), e = measure(px);
        const double t = ruleThickness(px);
        // This is the centre line of the roof. Half a stroke lies above it, so the upper edge
        // comes to the ascent that measure() reports.
        const double top = o.y() - c.ascent - gap(px) - t / 2;
        const double bottom = o.y() + c.descent + 0.08 * px;
        // The hook rises 45 % of the sign's height but at most half an em, so it keeps its size
        // over a fraction. At 20 pixels a sign 20 high gets a hook of 9, one 40 high gets 10
        // instead of 18.
        const double hookY = bottom - std::min(0.45 * (bottom - top), 0.5 * px);
        const double x = o.x() + 0.04 * px;
        QPainterPath sign;
        sign.moveTo(x, hookY + 0.06 * px);
        sign.lineTo(x + 0.13 * px, hookY);
        sign.lineTo(x + 0.3 * px, bottom);
        sign.lineTo(o.x() + signWidth(px) - 0.02 * px, top);
        sign.lineTo(o.x() + e.width, top);
        // Stroke width, joins and brush are set for the sign only; the content is painted after
        // restore(), with the caller's pen.
        p.save();
        p.setPen(QPen(p.pen().color(), t, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(sign);
        p.restore();
        content_->paint(p, QPointF(o.x() + signWidth(px) + 0.04 * px, o.y()), px);
    }

private:
    static double signWidth(int px) { return 0.62 * px; }
    static double gap(int px) { return 0.14 * px; }
    Node content_;
};

// Builders, so formulas read close to how they are written on paper.
Node var(const QString &s) { return std::make_shared<Text>(s, true, 0.0); }
Node num(const QString &s) { return std::make_shared<Text>(s, false, 0.0); }
// The padding of 0.22 em on each side sets signs of relation and calculation apart from their
// neighbours, about 4.6 pixels at size 21. The dot between factors gets less than half of that.
Node op(const QString &s) { return std::make_shared<Text>(s, false, 0.22); }
Node dot() { return std::make_shared<Text>(QStringLiteral("·"), false, 0.1); }
Node space(double em) { return std::make_shared<Space>(em); }
Node row(std::vector<Node> items) { return std::make_shared<Row>(std::move(items)); }
// The unused script is passed as null, which Scripts takes as absent. The order of its arguments
// is base, index, exponent.
Node sub(Node base, Node s) { return std::make_shared<Scripts>(std::move(base), std::move(s), nullptr); }
Node sup(Node base, Node s) { return std::make_shared<Scripts>(std::move(base), nullptr, std::move(s)); }
Node subSup(Node base, Node s, Node t)
{
    return std::make_shared<Scripts>(std::move(base), std::move(s), std::move(t));
}
Node frac(Node n, Node d) { return std::make_shared<Fraction>(std::move(n), std::move(d)); }
Node root(Node c) { return std::make_shared<Root>(std::move(c)); }

// The index is read as UTF-8 and set upright, while the E is slanted like any variable.
Node E(const char *index) { return sub(var(QStringLiteral("E")), num(QString::fromUtf8(index))); }
Node E0Squared() { return subSup(var(QStringLiteral("E")), num(QStringLiteral("0")), num(QStringLiteral("2"))); }
Node EkSquared() { return subSup(var(QStringLiteral("E")), num(QStringLiteral("k")), num(QStringLiteral("2"))); }

// Shows one formula tree as a widget. A screen reader cannot read painted glyphs, so the plain
// text form serves as accessible name and tooltip, and the meaning as description; both have to be
// kept in step with the tree by hand.
class FormulaView : public QWidget {
public:
    FormulaView(Node formula, int px, const QString &plain, const QString &meaning, QWidget *parent)
        : QWidget(parent), formula_(std::move(formula)), px_(px)
    {
        setAccessibleName(plain);
        setAccessibleDescription(meaning);
        setToolTip(plain);
        // Nothing here uses a layout, so the widget takes its size at once; InfoPage reads
        // height() right after construction to place what follows.
        resize(sizeHint());
    }

    QSize sizeHint() const override
    {
        const Extent e = formula_->measure(px_);
        // Fractions of a pixel are rounded up so that no ink is cut off: a width of 100.2 becomes
        // 101 + 2 * 2 = 105.
        return {int(std::ceil(e.width)) + 2 * Pad, int(std::ceil(e.ascent + e.descent)) + 2 * Pad};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(Ink);
        // Nodes are painted from their baseline, not from a corner, so the origin lies one ascent
        // below the upper padding.
        formula_->paint(p, QPointF(Pad, Pad + formula_->measure(px_).ascent), px_);
    }

private:
    static constexpr int Pad = 2;
    Node formula_;
    int px_;
};

// ---------------------------------------------------------------------------
// Plot helpers.

class SpectrumPlot : public QWidget {
public:
    // The pointer is kept, not a copy of the state, and read on each paint, so a repaint shows the
    // nuclide loaded at that moment.
    SpectrumPlot(const lab::ExperimentState *state, QWidget *parent)
        : QWidget(parent), state_(state)
    {
        setAccessibleName(QStringLiteral("Energiespektrum des gewählten Präparats"));
        setAccessibleDescription(QStringLiteral(
            "Diagramm: Zählrate N über der kinetischen Energie Ek in MeV, von 0 bis zur "
            "Maximalenergie Emax des gewählten Präparats."));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const model::LoadedNuclide &s = state_->loaded;
        const model::NuclideParameters *nuclide = state_->nuclide;

        // Curve first, to know the height of the N axis.
        constexpr int Samples = 400;
        // Samples are kept in units of energy and rate, because the scale to pixels is known only
        // once the peak has been found.
        std::vector<QPointF> curve;
        curve.reserve(Samples);
        double peak = 0;
        // The samples run from EMax / 400 up to EMax. Energy 0 is left out: in the formula
        // InfoPage prints, β is 0 there and stands in a denominator.
        for (int i = 1; i <= Samples; ++i) {
            const double e = s.EMax * i / Samples;
            const double n = model::SpectralIntensity(s, e);
            curve.emplace_back(e, n);
            peak = std::max(peak, n);
        }
        // The N axis is asked for 5 % more than the peak, so a peak of 200 asks for 210 and the
        // curve stays clear of the top.
        const Axis ex = niceAxis(s.EMax), ny = niceAxis(peak * 1.05);

        const QFont captionFont = pageFont(15, true);
        // The margins hold the caption above, the axis labels at the left and below, and the arrow
        // at the right. In the 360 by 294 pixels InfoPage gives the plot, the area is 274 by 192.
        const PlotFrame frame{QRectF(QPointF(56, 40), QPointF(width() - 30, height() - 62)), ex, ny};
        const QRectF plot = frame.area;
        const auto toPixel = [&](double e, double n) { return frame.toPixel(e, n); };

        // Caption.
        p.setPen(HeadingInk);
        p.setFont(captionFont);
        // The nuclide may be null; the caption then names none, while the curve is still drawn
        // from the loaded values.
        const QString caption = nuclide
            ? QStringLiteral("Spektrum von %1").arg(QString::fromUtf8(nuclide->caption))
            : QStringLiteral("Spektrum des Präparats");
        p.drawText(QRectF(0, 4, width(), 24), Qt::AlignHCenter | Qt::AlignVCenter, caption);

        frame.drawGrid(p);

        // Area under the curve and the curve itself.
        QPainterPath line;
        line.moveTo(toPixel(curve.front().x(), curve.front().y()));
        for (const QPointF &c : curve)
            line.lineTo(toPixel(c.x(), c.y()));
        // The filled area is a closed copy. The line itself stays open, otherwise its blue stroke
        // would also run along the axes.
        QPainterPath area = line;
        area.lineTo(toPixel(s.EMax, 0));
        area.lineTo(toPixel(0, 0));
        // The curve starts one sample to the right of 0, so the outline goes up the N axis to the
        // first sample's height and the fill begins flush with the axis.
        area.lineTo(toPixel(0, curve.front().y()));
        area.closeSubpath();
        p.fillPath(area, QColor(205, 222, 243));
        p.setPen(QPen(QColor(0, 70, 150), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);

        // Axes with arrows, drawn last so they stay on top.
        frame.drawAxes(p);
        const QPointF yEnd = frame.yArrowEnd();

        // Axis titles.
        p.setPen(Ink);
        const int titlePx = 15;
        p.setFont(pageFont(titlePx, false, true));
        p.drawText(QPointF(yEnd.x() + 10, yEnd.y() + 12), QStringLiteral("N"));
        const QString unit = QStringLiteral(" in MeV");
        // The label is measured first because its right end is fixed, 18 pixels beyond the plot
        // area, and drawing starts from the left.
        const double w = indexedLabelWidth(QStringLiteral("E"), QStringLiteral("k"), unit, titlePx);
        drawIndexedLabel(p, QPointF(plot.right() + 18 - w, height() - 14), QStringLiteral("E"),
                         QStringLiteral("k"), unit, titlePx);

        // Endpoint marker.
        const QPointF end = toPixel(s.EMax, 0);
        // The German locale is set explicitly so the decimal comma matches the page's text on any
        // system. Four significant digits are kept: 1.7106 reads 1,711.
        const QString max = QStringLiteral(" = %1 MeV")
                                .arg(QLocale(QLocale::German, QLocale::Germany).toString(s.EMax, 'g', 4));
        const double mw = indexedLabelWidth(QStringLiteral("E"), QStringLiteral("max"), max, 13);
        p.setPen(QPen(QColor(150, 30, 30), 1.2, Qt::DashLine));
        // The marker rises from the axis through the lower 45 % of the plot, and its label stands
        // just above its upper end.
        p.drawLine(end, QPointF(end.x(), plot.top() + plot.height() * 0.55));
        p.setPen(QColor(150, 30, 30));
        // Centred on the marker as long as that fits; with the endpoint near the right edge the
        // label moves left, so it ends at most 18 pixels beyond the plot area.
        const double labelX = std::min(end.x() - mw / 2, plot.right() + 18 - mw);
        drawIndexedLabel(p, QPointF(labelX, plot.top() + plot.height() * 0.55 - 6),
                         QStringLiteral("E"), QStringLiteral("max"), max, 13);
    }

private:
    const lab::ExperimentState *state_;
};

// Sketch of the apparatus: field region, source, path and counter tube.
class ApparatusSketch : public QWidget {
public:
    explicit ApparatusSketch(QWidget *parent) : QWidget(parent)
    {
        setAccessibleName(QStringLiteral("Skizze des Spektrometers"));
        setAccessibleDescription(QStringLiteral(
            "Quadratisches Magnetfeld, das in die Zeichenebene hinein zeigt. Unten links das "
            "rote Präparat, oben rechts das Zählrohr. Ein gestrichelter Viertelkreis mit dem "
            "Radius r = 3 cm führt vom Präparat zum Zählrohr."));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The sketch hangs on this square, the radius and the source. The centre comes out at
        // (204, 224) and the tube's mouth at (204, 64), so source and mouth both lie exactly one
        // radius, 160 pixels for 3 cm, from the centre. Moving one of them alone would take the
        // arc off its ends.
        const QRectF field(14, 26, 220, 220);
        const double r = 160;
        const QPointF source(field.left() + 30, field.bottom() - 22);
        const QPointF centre(source.x() + r, source.y());
        const QPointF tubeMouth(centre.x(), centre.y() - r);
        const QRectF tube(tubeMouth.x(), tubeMouth.y() - 13, 96, 26);
        // The point of the arc halfway between source and tube: going r / √2 left and up gives a
        // distance of r at 45 degrees.
        const QPointF mid = centre + QPointF(-r, -r) / std::sqrt(2.0);
        const QFont labelFont = pageFont(14);
        const QString radiusText = QStringLiteral("r = 3 cm");
        const QSizeF radiusSize = QFontMetricsF(labelFont).size(0, radiusText) + QSizeF(8, 2);
        // The label sits beside the middle of the dashed radius. Its box is worked out before the
        // crosses are drawn, because they have to leave it free.
        const QRectF radiusBox(QPointF((centre.x() + mid.x()) / 2 + 4, (centre.y() + mid.y()) / 2 - 4),
                               radiusSize);

        // Field region; the crosses say that B points into the drawing. None
        // is drawn where it would cross the path, the tube or a label.
        p.setPen(QPen(QColor(90, 110, 140), 1.2));
        p.setBrush(QColor(234, 241, 251));
        p.drawRect(field);
        p.setPen(QPen(QColor(150, 168, 198), 1.3));
        for (double y = field.top() + 20; y < field.bottom(); y += 36)
            for (double x = field.left() + 20; x < field.right(); x += 36) {
                const QPointF c(x, y);
                // How far the cross is from the full circle, inside or outside. The cross at (70,
                // 154) is 151.2 from the centre, so 8.8 from the circle, and is left out.
                const double fromArc = std::abs(std::hypot(x - centre.x(), y - centre.y()) - r);
                // Only the upper left quarter of the circle is drawn, so closeness counts there
                // alone, with 8 pixels to spare at both ends.
                const bool onArc = fromArc < 12 && x <= centre.x() + 8 && y <= centre.y() + 8;
                if (onArc || tube.adjusted(-10, -10, 10, 10).contains(c)
                    || radiusBox.adjusted(-8, -8, 8, 8).contains(c)
                    || QLineF(c, source).length() < 18 || QLineF(c, centre).length() < 10)
                    continue;
                p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
                p.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));
            }
        p.setPen(QColor(60, 80, 110));
        p.setFont(pageFont(14, false, true));
        p.drawText(QPointF(field.left(), field.top() - 8), QStringLiteral("B"));
        p.setFont(labelFont);
        p.drawText(QPointF(field.left() + 13, field.top() - 8),
                   QStringLiteral("(homogenes Magnetfeld)"));

        // Radius from the centre of the circle to the middle of the arc.
        p.setPen(QPen(QColor(110, 110, 110), 1, Qt::DashLine));
        p.drawLine(centre, mid);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 110, 110));
        p.drawEllipse(centre, 2.5, 2.5);
        p.setPen(Ink);
        p.setFont(labelFont);
        p.drawText(radiusBox, Qt::AlignCenter, radiusText);

        // Electron path: dashed quarter circle, arrow into the tube.
        p.setPen(QPen(QColor(0, 70, 150), 2.2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // Qt counts in sixteenths of a degree, anticlockwise from three o'clock: the arc starts at
        // the top, at the tube, and sweeps 90 degrees to the left, down to the source.
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 90 * 16, 90 * 16);
        p.setPen(QPen(QColor(0, 70, 150), 1));
        // The path is level at the top of the circle, so the arrow points straight to the right
        // into the tube.
        drawArrowHead(p, tubeMouth - QPointF(3, 0), QPointF(1, 0), 12);

        // Source.
        p.setPen(QPen(QColor(120, 0, 0), 1));
        p.setBrush(QColor(215, 25, 25));
        p.drawRect(QRectF(source.x() - 11, source.y() - 3, 22, 10));
        p.setPen(Ink);
        p.setFont(labelFont);
        p.drawText(QRectF(field.left(), field.bottom() + 4, 160, 20), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("Präparat"));
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.drawLine(QPointF(source.x() - 4, source.y() + 8), QPointF(field.left() + 26, field.bottom() + 6));

        // Counter tube: a cylinder lying along the final direction of flight.
        QLinearGradient shade(tube.topLeft(), tube.bottomLeft());
        // The shading runs across the tube from its upper to its lower edge, which makes the flat
        // rectangle look round.
        shade.setColorAt(0, QColor(235, 235, 235));
        shade.setColorAt(0.5, QColor(190, 190, 190));
        shade.setColorAt(1, QColor(130, 130, 130));
        p.setPen(QPen(QColor(70, 70, 70), 1.2));
        p.setBrush(shade);
        p.drawRoundedRect(tube, 5, 5);
        p.setBrush(QColor(80, 80, 80));
        // The dark entrance starts 3 pixels before the tube's left edge and is drawn after the
        // body, so it covers the rounded corners there.
        p.drawRect(QRectF(tube.left() - 3, tube.top() + 2, 5, tube.height() - 4));
        p.setPen(QPen(QColor(70, 70, 70), 1.5));
        p.drawLine(QPointF(tube.right(), tubeMouth.y()), QPointF(tube.right() + 12, tubeMouth.y()));
        p.setPen(Ink);
        p.drawText(QRectF(field.right() + 8, tube.bottom() + 4, 120, 20), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("Zählrohr"));
    }
};

// ---------------------------------------------------------------------------
// Data page.

struct NuclideData {
    const char *id;
    const char *halfLife;
    const char *parentMass;
    const char *daughterMass;
};

// The order here is the order of the table. DataPage looks for the decimal comma in each mass to
// line the numbers up, so a point would not do, and an id that nuclideById does not find leaves
// the first cell empty. A further row lengthens the table and pushes the notes below it down
// through RowCount.
const NuclideData DataRows[] = {
    {"H-3", "12 Jahre 120 Tage", "3,01550069 u", "3,01493214 u"},
    {"C-14", "5730 Jahre", "13,99995052 u", "13,99923393 u"},
    {"P-32", "14 Tage 6 Stunden", "31,9656786 u", "31,96329447 u"},
    {"Ar-42", "32 Jahre 328 Tage", "41,95317127 u", "41,95197975 u"},
    {"Kr-85", "10 Jahre 264 Tage", "84,89277842 u", "84,89149264 u"},
    {"Y-90", "3 Tage 20,4 Stunden", "89,88575723 u", "89,88276118 u"},
    {"Ar-41", "1 Stunde 49,7 Min.", "40,95462614 u", "40,95140282 u"},
    {"I-131", "8 Tage 36 Minuten", "130,87705027 u", "130,87545928 u"},
    {"Cs-137", "30 Jahre 29 Tage", "136,87691822 u", "136,87510716 u"},
    {"Pb-210", "22 Jahre", "209,93920497 u", "209,93858822 u"},
};

// Element symbol with mass number above and atomic number below, both
// right-aligned against the symbol.
class NuclideSymbol : public QWidget {
public:
    // The texts are copied out of the nuclide, so the widget does not refer to it after
    // construction.
    NuclideSymbol(const model::NuclideParameters &n, QWidget *parent)
        : QWidget(parent), symbol_(QString::fromUtf8(n.symbol)),
          mass_(QString::number(n.massNumber)), charge_(QString::number(n.atomicNumber))
    {
        setAccessibleName(QString::fromUtf8(n.id));
        setAccessibleDescription(QStringLiteral("%1, Massenzahl %2, Ordnungszahl %3")
                                     .arg(QString::fromUtf8(n.caption), mass_, charge_));
        resize(sizeHint());
    }

    QSize sizeHint() const override
    {
        const QFontMetricsF big(symbolFont()), small(indexFont());
        // Room for three digits is reserved whatever the numbers are, with 3 pixels between them
        // and the symbol.
        const double w = scriptWidth() + 3 + big.horizontalAdvance(symbol_);
        // Digits and capitals have no descenders: the ink reaches from the top
        // of the mass number to the foot of the atomic number.
        const double h = RaiseMass + big.capHeight() + small.capHeight() - LowerCharge;
        return {int(std::ceil(w)) + 2, int(std::ceil(h)) + 2 * Margin};
    }

    // Baseline of the element symbol, so the table can put it on the line of
    // the text beside it.
    double baseline() const { return Margin + RaiseMass + QFontMetricsF(symbolFont()).capHeight(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(Ink);
        const QFontMetricsF big(symbolFont()), small(indexFont());
        const double baseline = this->baseline();
        // The symbol starts at the same x in each instance. paintEvent() sets both numbers
        // leftwards from here, less the gap.
        const double symbolX = 1 + scriptWidth() + 3;
        p.setFont(symbolFont());
        p.drawText(QPointF(symbolX, baseline), symbol_);
        p.setFont(indexFont());
        // Subtracting the number's own width makes it end at the symbol's left edge, so 14 and 6
        // are flush at the right. Vertically its ink starts at the margin, 3 pixels above the top
        // of the symbol.
        p.drawText(QPointF(symbolX - small.horizontalAdvance(mass_),
                           baseline - big.capHeight() + small.capHeight() - RaiseMass),
                   mass_);
        // The top of these digits lies 1 pixel above the symbol's baseline, so the atomic number
        // hangs below the line as the height in sizeHint() assumes.
        p.drawText(QPointF(symbolX - small.horizontalAdvance(charge_),
                           baseline + small.capHeight() - LowerCharge),
                   charge_);
    }

private:
    static QFont symbolFont() { return pageFont(18); }
    static QFont indexFont() { return pageFont(12); }
    static constexpr double RaiseMass = 3, LowerCharge = 1;
    static constexpr int Margin = 3;
    // The same for every nuclide, so the element symbols of the table line up.
    static double scriptWidth() { return QFontMetricsF(indexFont()).horizontalAdvance(QStringLiteral("000")); }

    QString symbol_, mass_, charge_;
};

// Table geometry of the data page.
constexpr int TableLeft = 40;
constexpr int TableTop = 78;
constexpr int HeaderHeight = 50;
constexpr int RowHeight = 36;
// The widths add up to 720, which leaves 40 pixels, the same as TableLeft, on both sides of a page
// 800 wide.
constexpr int ColumnWidths[] = {120, 200, 200, 200};
constexpr int RowCount = int(std::size(DataRows));

// Column 4, one past the last, is allowed and gives the right edge of the table: 40 + 720 = 760.
// tableWidth() relies on that.
int columnLeft(int column)
{
    int x = TableLeft;
    for (int i = 0; i < column; ++i)
        x += ColumnWidths[i];
    return x;
}
int tableWidth() { return columnLeft(4) - TableLeft; }
// Row RowCount is allowed as well and gives the foot of the table: with ten rows, 78 + 50 + 360 =
// 488.
int rowTop(int row) { return TableTop + HeaderHeight + row * RowHeight; }

} // namespace

QString creditLine()
{
    return QStringLiteral("Simulation für Schulen");
}

// ---------------------------------------------------------------------------

InfoPage::InfoPage(const lab::ExperimentState *state, QWidget *parent)
    : QWidget(parent), state_(state)
{
    makePage(this, 962, 689);
    setAccessibleName(QStringLiteral("Info"));

    constexpr int Left = 26, TextWidth = 545, FormulaIndent = 24, FormulaPx = 21;
    const QFont body = pageFont(16);
    // The running top edge of the left column. The two lambdas below place something at it and
    // move it on, so the order of their calls is the order on the page.
    int y = 16;
    QLabel *heading = addLabel(this, QStringLiteral("Das Energiespektrum eines Betastrahlers"),
                               pageFont(24, true), Left, y, 0, false);
    setTextColour(heading, HeadingInk);
    y += heading->height() + 12;

    const auto paragraph = [&](const QString &html, int gapAfter) {
        QLabel *l = addLabel(this, html, body, Left, y, TextWidth, true);
        // The height is read after the text has been wrapped to the column, so a longer text moves
        // down whatever follows instead of running into it.
        y += l->height() + gapAfter;
    };
    const auto formula = [&](Node f, const QString &plain, const QString &meaning, int gapAfter) {
        // The page is the parent and deletes the view; the page keeps no pointer of its own.
        auto *w = new FormulaView(std::move(f), FormulaPx, plain, meaning, this);
        w->move(Left + FormulaIndent, y);
        y += w->height() + gapAfter;
    };

    paragraph(QStringLiteral(
                  "Das Programm simuliert ein magnetisches Spektrometer, mit dem das "
                  "Energiespektrum eines Betastrahlers aufgenommen wird. Die Elektronen aus dem "
                  "Präparat durchlaufen in einem homogenen Magnetfeld einen Viertelkreis mit dem "
                  "Radius <i>r</i> = 3 cm und gelangen so in das Zählrohr. Nur Elektronen mit "
                  "passender Energie treffen das Zählrohr: Mit der Flussdichte <i>B</i> wählt "
                  "man also die Energie der gezählten Elektronen. Ihre kinetische Energie ist"),
              10);

    // These two nodes are used again in later formulas. That works because a node holds neither a
    // place nor a size.
    const Node ek = E("k"), e0 = E("0");
    // The tree, the plain text and the meaning are three separate accounts of one formula, so a
    // change to the tree needs the same change in the plain text. The exponent 2 belongs to the
    // whole bracketed row, which is why that row is the base of sup().
    formula(row({ek, op(QStringLiteral("=")),
                 root(row({E0Squared(), op(QStringLiteral("+")),
                           sup(row({num(QStringLiteral("(")), var(QStringLiteral("e")), dot(),
                                    var(QStringLiteral("r")), dot(), var(QStringLiteral("c")), dot(),
                                    var(QStringLiteral("B")), num(QStringLiteral(")"))}),
                               num(QStringLiteral("2")))})),
                 op(QStringLiteral("−")), e0}),
            QStringLiteral("Ek = √(E0² + (e·r·c·B)²) − E0"),
            QStringLiteral("Kinetische Energie der Elektronen, die das Zählrohr erreichen"), 12);

    paragraph(QStringLiteral("Für die Zählrate <i>N</i> bei dieser Energie gilt"), 8);

    formula(row({var(QStringLiteral("N")), op(QStringLiteral("=")), var(QStringLiteral("k")), dot(),
                 num(QStringLiteral("(")), ek, op(QStringLiteral("+")), e0, num(QStringLiteral(")")),
                 dot(),
                 root(row({EkSquared(), op(QStringLiteral("+")), num(QStringLiteral("2")), dot(), e0,
                           dot(), ek})),
                 dot(),
                 sup(row({num(QStringLiteral("(")), E("max"), op(QStringLiteral("−")), ek,
                          num(QStringLiteral(")"))}),
                     num(QStringLiteral("2"))),
                 dot(), var(QStringLiteral("F"))}),
            QStringLiteral("N = k·(Ek + E0)·√(Ek² + 2·E0·Ek)·(Emax − Ek)²·F"),
            QStringLiteral("Zählrate in Abhängigkeit von der kinetischen Energie"), 10);

    paragraph(QStringLiteral("mit"), 6);

    const Node beta = var(QStringLiteral("β")), gamma = var(QStringLiteral("γ"));
    // Two equations share one line, parted by a comma and 1.6 em of space. The exponent of e is a
    // row of its own, so its minus sign sits tight against the x without the padding op() would
    // add.
    formula(row({var(QStringLiteral("F")), op(QStringLiteral("=")),
                 frac(var(QStringLiteral("x")),
                      row({num(QStringLiteral("1")), op(QStringLiteral("−")),
                           sup(var(QStringLiteral("e")),
                               row({num(QStringLiteral("−")), var(QStringLiteral("x"))}))})),
                 num(QStringLiteral(",")), space(1.6), var(QStringLiteral("x")),
                 op(QStringLiteral("=")),
                 frac(row({num(QStringLiteral("2")), var(QStringLiteral("π")), dot(),
                           var(QStringLiteral("Z′"))}),
                      row({num(QStringLiteral("137")), dot(), beta}))}),
            QStringLiteral("F = x/(1 − e^(−x)), x = 2π·Z′/(137·β)"),
            QStringLiteral("Fermi-Faktor F und seine Hilfsgröße x"), 12);

    // The root encloses a fraction and stretches to its height; the fraction of the second
    // equation stands directly in the row.
    formula(row({beta, op(QStringLiteral("=")),
                 root(row({num(QStringLiteral("1")), op(QStringLiteral("−")),
                           frac(num(QStringLiteral("1")), sup(gamma, num(QStringLiteral("2"))))})),
                 num(QStringLiteral(",")), space(1.6), gamma, op(QStringLiteral("=")),
                 frac(ek, e0), op(QStringLiteral("+")), num(QStringLiteral("1"))}),
            QStringLiteral("β = √(1 − 1/γ²), γ = Ek/E0 + 1"),
            QStringLiteral("Geschwindigkeit der Elektronen in Einheiten der Lichtgeschwindigkeit"),
            16);

    paragraph(QStringLiteral(
                  "Dabei ist <i>E</i><sub>0</sub> = 0,511 MeV die Ruheenergie des Elektrons, "
                  "<i>e</i> die Elementarladung, <i>r</i> = 3 cm der Bahnradius, <i>c</i> die "
                  "Lichtgeschwindigkeit und <i>B</i> die magnetische Flussdichte. <i>Z</i>′ ist "
                  "die Kernladungszahl des Tochterkerns, <i>k</i> berücksichtigt die Aktivität des "
                  "Präparats, und <i>E</i><sub>max</sub> ist die Maximalenergie der "
                  "Betastrahlung."),
              14);
    paragraph(QStringLiteral(
                  "Die berechneten Zählraten werden zufällig gestreut, wie bei einer echten "
                  "Messung. Eine Nullrate (Untergrund) wird nicht berücksichtigt."),
              0);

    // Right column: sketch above, spectrum below; the top right corner stays
    // free for the window's credit line, the bottom for the close button.
    auto *sketch = new ApparatusSketch(this);
    // The text column ends at 26 + 545 = 571, left of both widgets. The sketch ends at 54 + 270 =
    // 324, 4 pixels above the plot, so making it taller means moving the plot.
    sketch->setGeometry(600, 54, 340, 270);
    auto *plot = new SpectrumPlot(state_, this);
    plot->setGeometry(590, 328, 360, 294);
}

const model::NuclideParameters *InfoPage::plottedNuclide() const
{
    // The same pointer the plot takes its caption from; it is null when no nuclide is set.
    return state_->nuclide;
}

double InfoPage::energyAxisMaximum() const
{
    // Repeats the call SpectrumPlot makes for its energy axis, so the answer matches the drawn
    // axis only while both use the same argument.
    return niceAxis(state_->loaded.EMax).max;
}

// ---------------------------------------------------------------------------

DataPage::DataPage(QWidget *parent) : QWidget(parent)
{
    makePage(this, 800, 600);
    setAccessibleName(QStringLiteral("Daten"));

    QLabel *heading = addLabel(this, QStringLiteral("Einige Daten der verwendeten Betastrahler:"),
                               pageFont(22, true), TableLeft, 24, 0, false);
    setTextColour(heading, HeadingInk);

    const QFont headerFont = pageFont(15, true), cellFont = pageFont(16);
    const QString headers[] = {QStringLiteral("Präparat"), QStringLiteral("Halbwertszeit"),
                               QStringLiteral("Kernmasse des Präparats"),
                               QStringLiteral("Kernmasse des Tochteratoms")};
    for (int c = 0; c < 4; ++c) {
        // 8 pixels stay free on each side of the column, matching the offset of 8 in setGeometry()
        // below.
        const int w = ColumnWidths[c] - 16;
        auto *l = new QLabel(headers[c], this);
        l->setFont(headerFont);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        // Font and wrapping are set before this call, because the height depends on both. A title
        // 40 high then starts 5 pixels below the top of the 50 pixel header.
        const int h = l->heightForWidth(w);
        l->setGeometry(columnLeft(c) + 8, TableTop + (HeaderHeight - h) / 2, w, h);
    }

    // Masses line up on the decimal comma, the block centred in its column.
    const QFontMetrics fm(cellFont);
    const auto integerWidth = [&](const char *mass) {
        const QString s = QString::fromUtf8(mass);
        // The width of the digits before the comma, which is how far left of the comma a number
        // has to start.
        return fm.horizontalAdvance(s.left(s.indexOf(QLatin1Char(','))));
    };
    // One entry for each of the two mass columns: the widest part before the comma, and the widest
    // rest. Despite its name fullMax leaves the integer part out; it covers the comma and what
    // follows.
    int intMax[2] = {0, 0}, fullMax[2] = {0, 0};
    for (const NuclideData &d : DataRows) {
        const char *masses[] = {d.parentMass, d.daughterMass};
        for (int k = 0; k < 2; ++k) {
            const int iw = integerWidth(masses[k]);
            intMax[k] = std::max(intMax[k], iw);
            fullMax[k] = std::max(fullMax[k], fm.horizontalAdvance(QString::fromUtf8(masses[k])) - iw);
        }
    }

    for (int r = 0; r < RowCount; ++r) {
        const NuclideData &d = DataRows[r];
        const int top = rowTop(r);
        const auto place = [&](QLabel *l, int x) {
            l->setFont(cellFont);
            // The size is asked for after the font is set, otherwise the label would be measured
            // in the font it was created with.
            const QSize s = l->sizeHint();
            l->setGeometry(x, top + (RowHeight - s.height()) / 2, s.width(), s.height());
        };

        // An unknown id gives null, and the row then appears without its symbol.
        if (const model::NuclideParameters *n = model::nuclideById(d.id)) {
            auto *symbol = new NuclideSymbol(*n, this);
            // The baseline of a cell text centred in the row. The symbol is moved so that its own
            // baseline falls on it, since centring the symbol with its two numbers would put the
            // letter off the line of the other cells.
            const int textBaseline = top + (RowHeight - fm.height()) / 2 + fm.ascent();
            symbol->move(columnLeft(0) + 34, textBaseline - int(std::lround(symbol->baseline())));
        }
        place(new QLabel(QString::fromUtf8(d.halfLife), this), columnLeft(1) + 14);
        const char *masses[] = {d.parentMass, d.daughterMass};
        for (int k = 0; k < 2; ++k) {
            const int c = 2 + k;
            // The x of the comma, the same for a whole column. With a column of 200, integer parts
            // up to 24 and rests up to 86, it lies (200 - 110) / 2 + 24 = 69 pixels from the
            // column's left; a number with 8 pixels before its comma starts at 61.
            const int comma = columnLeft(c) + (ColumnWidths[c] - intMax[k] - fullMax[k]) / 2 + intMax[k];
            place(new QLabel(QString::fromUtf8(masses[k]), this), comma - integerWidth(masses[k]));
        }
    }

    // Measured from the foot of the table, so the notes keep their distance of 28 pixels when rows
    // are added.
    int y = rowTop(RowCount) + 28;
    QLabel *electron = addLabel(
        this, QStringLiteral("Masse des Elektrons: <i>m</i><sub>e</sub> = 0,000548579909 u"),
        cellFont, TableLeft, y, 0, false);
    y += electron->height() + 10;
    addLabel(this,
             QStringLiteral("1 u = 1,660539040·10<sup>−27</sup> kg = 931,4940954 MeV/<i>c</i><sup>2</sup>"),
             cellFont, TableLeft, y, 0, false);
}

// Paints only the table's ground and lines. The cells are child widgets, which Qt paints after
// their parent, so the text lies on top of the stripes.
void DataPage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int right = TableLeft + tableWidth(), bottom = rowTop(RowCount);
    p.fillRect(QRect(TableLeft, TableTop, tableWidth(), HeaderHeight), QColor(221, 230, 242));
    // Rows are counted from 0, so the second, fourth and so on are tinted and the first stays
    // plain under the coloured header.
    for (int r = 1; r < RowCount; r += 2)
        p.fillRect(QRect(TableLeft, rowTop(r), tableWidth(), RowHeight), QColor(244, 247, 251));

    p.setPen(QColor(200, 205, 212));
    // Starts at 1, because the line above row 0 is the dark rule under the header.
    for (int r = 1; r < RowCount; ++r)
        p.drawLine(TableLeft, rowTop(r), right - 1, rowTop(r));
    for (int c = 1; c < 4; ++c)
        p.drawLine(columnLeft(c), TableTop, columnLeft(c), bottom - 1);
    // The dark rules come after the grey lines, so they cover the ends of the column lines where
    // the two meet.
    p.setPen(QPen(QColor(0, 51, 102), 2));
    p.drawLine(TableLeft, TableTop + 1, right, TableTop + 1);
    p.drawLine(TableLeft, rowTop(0), right, rowTop(0));
    p.drawLine(TableLeft, bottom + 1, right, bottom + 1);
}

} // namespace pages
