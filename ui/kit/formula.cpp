/*
 * Lays out and paints formulas as a tree of boxes. Every box answers measure with its width,
 * ascent and descent, and the composite boxes place their children from those numbers, so both
 * passes recurse through the tree. Nothing is cached: paint measures the children again at the
 * same px, and a spacing changed in measure has to be changed in paint too, or ink leaves the box
 * the parent reserved. Nodes are shared and const, so one node may stand in several formulas.
 * Colour comes from the painter's pen, which the caller sets beforehand.
 */
#include "formula.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>

namespace kit {

namespace {

// Proportional to the type size but at least one pixel: 30 px gives 2, while 15 px and everything
// smaller gives 1.
double ruleThickness(int px) { return std::max(1.0, px / 15.0); }
// Height of the fraction bar and of the middle of "+" and "−".
double mathAxis(int px) { return 0.3 * px; }

class Text : public Formula {
public:
    Text(QString s, bool italic, double padEm) : s_(std::move(s)), italic_(italic), pad_(padEm) {}

    Extent measure(int px) const override
    {
        // The font must be the same one paint sets, or the measured width no longer fits the drawn
        // text.
        const QFontMetricsF fm(pageFont(px, false, italic_));
        // The ink rectangle is relative to the baseline with y pointing down, so its top is
        // negative for ink above the baseline and is negated to become an ascent. Text without ink
        // below the baseline gets descent 0.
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

    // Only Text overrides this. A row, fraction or root used as a base reports 0, even if it ends
    // in an italic letter.
    double italicCorrection(int px) const override { return italic_ ? 0.1 * px : 0; }

private:
    QString s_;
    bool italic_;
    double pad_;
};

class Space : public Formula {
public:
    explicit Space(double em) : em_(em) {}
    Extent measure(int px) const override { return {em_ * px, 0, 0}; }
    void paint(QPainter &, QPointF, int) const override {}

private:
    double em_;
};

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

    // The origin is passed by value, so moving it along here leaves the caller's point alone. All
    // items share one baseline.
    void paint(QPainter &p, QPointF o, int px) const override
    {
        for (const Node &n : items_) {
            n->paint(p, o, px);
            o.rx() += n->measure(px).width;
        }
    }

private:
    std::vector<Node> items_;
};

class Scripts : public Formula {
public:
    // Either script may be null and is then skipped; the base is used unchecked and must be set.
    Scripts(Node base, Node sub, Node sup)
        : base_(std::move(base)), sub_(std::move(sub)), sup_(std::move(sup))
    {
    }

    Extent measure(int px) const override
    {
        const Extent b = base_->measure(px);
        const Extent sub = sub_ ? sub_->measure(scriptSize(px)) : Extent{};
        const Extent sup = sup_ ? sup_->measure(scriptSize(px)) : Extent{};
        // The superscript starts after the italic correction, so the correction counts towards its
        // width; the subscript starts right at the base. The wider of the two decides, and 0.04 px
        // keeps the next item off. A missing script has an empty extent, but its shift still
        // counts for the height.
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
        // The superscript rises with tall bases and never sinks below a fixed height, which is
        // larger when a subscript needs room beneath it. At 20 px a base of ascent 14 gives
        // max(8.4, 8) = 8.4, or 9.2 with a subscript; a base of ascent 30 gives 24.
        return std::max(sub_ ? 0.46 * px : 0.42 * px, b.ascent - 0.3 * px);
    }
    double subShift(const Extent &b, int px) const
    {
        return std::max(0.24 * px, b.descent);
    }

    Node base_, sub_, sup_;
};

class Fraction : public Formula {
public:
    Fraction(Node num, Node den) : num_(std::move(num)), den_(std::move(den)) {}

    Extent measure(int px) const override
    {
        const Extent n = num_->measure(px), d = den_->measure(px);
        const double t = ruleThickness(px), g = gap(px), a = mathAxis(px);
        // The bar is centred on the math axis, not on the baseline. At 30 px the axis is 9, the
        // bar 2 thick and the gap 4.8, so the numerator's box ends 9 + 1 + 4.8 = 14.8 above the
        // baseline and the denominator's box begins 9 - 1 - 4.8 = 3.2 above it.
        return {std::max(n.width, d.width) + 0.3 * px, a + t / 2 + g + n.descent + n.ascent,
                d.ascent + g + t / 2 - a + d.descent};
    }

    void paint(QPainter &p, QPointF o, int px) const override
    {
        const Extent n = num_->measure(px), d = den_->measure(px), e = measure(px);
        const double t = ruleThickness(px), g = gap(px), a = mathAxis(px);
        // Both parts are centred in the full width; the baselines are found by going from the bar
        // over the gap and then the numerator's descent or the denominator's ascent.
        num_->paint(p, QPointF(o.x() + (e.width - n.width) / 2, o.y() - a - t / 2 - g - n.descent),
                    px);
        den_->paint(p, QPointF(o.x() + (e.width - d.width) / 2, o.y() - a + t / 2 + g + d.ascent),
                    px);
        p.fillRect(QRectF(o.x() + 0.08 * px, o.y() - a - t / 2, e.width - 0.16 * px, t),
                   p.pen().color());
    }

private:
    static double gap(int px) { return 0.16 * px; }
    Node num_, den_;
};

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
        // This is the centre line of the overbar, hence half a stroke; its upper edge then meets
        // the ascent that measure reports.
        const double top = o.y() - c.ascent - gap(px) - t / 2;
        const double bottom = o.y() + c.descent + 0.08 * px;
        // The hook scales with a low sign but stops growing at 0.5 px. At 20 px a sign 20 high has
        // its hook 9 above the foot, one 60 high only 10.
        const double hookY = bottom - std::min(0.45 * (bottom - top), 0.5 * px);
        const double x = o.x() + 0.04 * px;
        QPainterPath sign;
        sign.moveTo(x, hookY + 0.06 * px);
        sign.lineTo(x + 0.13 * px, hookY);
        sign.lineTo(x + 0.3 * px, bottom);
        sign.lineTo(o.x() + signWidth(px) - 0.02 * px, top);
        sign.lineTo(o.x() + e.width, top);
        // Pen and brush are restored before the content is painted, because fraction bars and text
        // inside take their colour from the pen.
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

} // namespace

// Builders, so formulas read close to how they are written on paper.
Node var(const QString &s) { return std::make_shared<Text>(s, true, 0.0); }
Node num(const QString &s) { return std::make_shared<Text>(s, false, 0.0); }
// The padding applies on both sides: an operator at 20 px gets 4.4 pixels before and after it.
Node op(const QString &s) { return std::make_shared<Text>(s, false, 0.22); }
Node dot() { return std::make_shared<Text>(QStringLiteral("·"), false, 0.1); }
Node space(double em) { return std::make_shared<Space>(em); }
Node row(std::vector<Node> items) { return std::make_shared<Row>(std::move(items)); }
Node sub(Node base, Node s) { return std::make_shared<Scripts>(std::move(base), std::move(s), nullptr); }
Node sup(Node base, Node s) { return std::make_shared<Scripts>(std::move(base), nullptr, std::move(s)); }
Node subSup(Node base, Node s, Node t)
{
    return std::make_shared<Scripts>(std::move(base), std::move(s), std::move(t));
}
Node frac(Node n, Node d) { return std::make_shared<Fraction>(std::move(n), std::move(d)); }
Node root(Node c) { return std::make_shared<Root>(std::move(c)); }

// The index is read as UTF-8, so it may hold characters outside ASCII.
Node E(const char *index) { return sub(var(QStringLiteral("E")), num(QString::fromUtf8(index))); }
Node E0Squared() { return subSup(var(QStringLiteral("E")), num(QStringLiteral("0")), num(QStringLiteral("2"))); }
Node EkSquared() { return subSup(var(QStringLiteral("E")), num(QStringLiteral("k")), num(QStringLiteral("2"))); }

} // namespace kit
