#pragma once

// Formula typesetting for the drawn pages: a tiny box model, and a widget
// that shows one formula.

#include "formscale.h"
#include "pagekit.h"

#include <QPainter>
#include <QWidget>

#include <cmath>
#include <memory>
#include <vector>

namespace kit {

// Formula typesetting: a tiny box model. Every node knows its width and its
// extent above and below the baseline at a given pixel size and paints itself
// with the left end of its baseline at a given point.

struct Extent {
    double width = 0, ascent = 0, descent = 0;
};

class Formula {
public:
    virtual ~Formula() = default;
    virtual Extent measure(int px) const = 0;
    virtual void paint(QPainter &p, QPointF origin, int px) const = 0;
    // Extra room a superscript needs after a slanted letter.
    virtual double italicCorrection(int) const { return 0; }
};
using Node = std::shared_ptr<const Formula>;

// Builders, so formulas read close to how they are written on paper.
Node var(const QString &s);
Node num(const QString &s);
Node op(const QString &s);
Node dot();
Node space(double em);
Node row(std::vector<Node> items);
Node sub(Node base, Node s);
Node sup(Node base, Node s);
Node subSup(Node base, Node s, Node t);
Node frac(Node n, Node d);
Node root(Node c);
Node E(const char *index);
Node E0Squared();
Node EkSquared();

// One formula on a page, in the colours of the page's lab.
class FormulaView : public QWidget {
public:
    FormulaView(Node formula, int px, const QString &plain, const QString &meaning, const ObservedLab *lab,
                QWidget *parent)
        : QWidget(parent), formula_(std::move(formula)), px_(px)
    {
        // Mathematics reads left to right in every language.
        setLayoutDirection(Qt::LeftToRight);
        setAccessibleName(plain);
        setAccessibleDescription(meaning);
        setToolTip(plain);
        resize(sizeHint());
        followColours(this, lab, [this](ColourProfile profile) {
            profile_ = profile;
            update();
        });
    }

    QSize sizeHint() const override
    {
        const Extent e = formula_->measure(px_);
        return {int(std::ceil(e.width)) + 2 * Pad, int(std::ceil(e.ascent + e.descent)) + 2 * Pad};
    }

    // Distance from the top to the baseline, to set formulas side by side.
    int baseline() const { return Pad + int(std::lround(formula_->measure(px_).ascent)); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        DesignPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(colour(Role::PageText, profile_));
        formula_->paint(p, QPointF(Pad, Pad + formula_->measure(px_).ascent), px_);
    }

private:
    static constexpr int Pad = 2;
    Node formula_;
    int px_;
    ColourProfile profile_ = ColourProfile::Classic;
};

} // namespace kit
