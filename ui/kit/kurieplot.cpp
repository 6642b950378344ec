/*
 * Draws the analysis of an experiment as a Kurie plot and turns mouse and keys into changes of the
 * fit range. Painting and mouse handling both build their axes through frame() from the
 * experiment's current state, so a pixel under the mouse means the energy painted there. The
 * handlers do not alter the range themselves: they send commands to the observed lab, and the next
 * frame() reads the outcome from the analysis. Without a lab to command, commands_ stays null and
 * the same drawing code serves as a picture.
 */
#include "kurieplot.h"

#include "analysistext.h"
#include "experiment.h"
#include "formscale.h"
#include "language.h"
#include "observedlab.h"
#include "pagekit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kit {

// Holds a reference into the experiment, so it is meant to live for one call only and not to be
// stored.
struct KuriePlot::Frame {
    PlotFrame plot;
    const lab::Analysis &analysis;  // the experiment's, computed once per version
};

// Takes the experiment out of the lab and delegates, then adds what only a plot on a page has: the
// command target and the colour updates. The lab is not owned and must outlive the widget.
KuriePlot::KuriePlot(ObservedLab *lab, QWidget *parent)
    : KuriePlot(&lab->experiment(), lab->presentation().colours, parent)
{
    commands_ = lab;
    followColours(this, lab, [this](ColourProfile profile) {
        profile_ = profile;
        update();
    });
}

KuriePlot::KuriePlot(const lab::Experiment *lab, ColourProfile profile, QWidget *parent)
    : QWidget(parent), lab_(lab), profile_(profile)
{
    // A plot's axes run left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QCoreApplication::translate("AnalysisPage", "Kurie-Diagramm"));
}

void KuriePlot::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::LanguageChange)
        return;
    setAccessibleName(QCoreApplication::translate("AnalysisPage", "Kurie-Diagramm"));
    // An empty description means describe() has not been called, so none is invented here.
    if (!accessibleDescription().isEmpty())
        describe(lab_->analysis(), decimalCharacter(QLocale()));
}

void KuriePlot::describe(const lab::Analysis &a, char decimal)
{
    const auto usable = std::count_if(a.points.begin(), a.points.end(), [](const lab::KuriePoint &p) { return p.usable(); });
    QString what = QCoreApplication::translate("AnalysisPage", "K über der Energie Ek in MeV; Messpunkte mit Fehlerbalken: %1")
                       .arg(usable);
    // The three values go into one arg() call, which fills the placeholders in a single pass, so
    // text inserted for one is not searched for another.
    if (a.fit.ok())
        what += QCoreApplication::translate("AnalysisPage", "; die angepasste Gerade von %1 MeV bis %2 MeV schneidet die Energieachse bei %3.")
                    .arg(QLocale().toString(a.range.lo, 'f', 3), QLocale().toString(a.range.hi, 'f', 3),
                         labText(lab::formatEMax(a.fit, decimal)));
    else
        what += QCoreApplication::translate("AnalysisPage", "; keine angepasste Gerade.");
    setAccessibleDescription(what + QLatin1Char(' ') + QCoreApplication::translate("AnalysisPage",
        "Pfeil links und rechts verschieben die untere Grenze des gelb hinterlegten Anpassungsbereichs, mit der "
        "Umschalttaste die obere Grenze; mit der Maus lassen sich die Grenzen ziehen."));
}

KuriePlot::Frame KuriePlot::frame() const
{
    Frame f{PlotFrame{}, lab_->analysis()};
    const lab::Analysis &a = f.analysis;
    // For the unknown sample only what was measured sets the axis.
    const bool hidden = lab_->state().options.hidden;
    // The known nuclide starts from its table endpoint plus 10 percent. For the hidden one a
    // neutral 0.1 is used, since an axis derived from the table value would hint at the answer.
    double eTop = hidden ? 0.1 : lab_->state().loaded.EMax * 1.1, kTop = 0;
    for (const lab::KuriePoint &p : a.points) {
        if (p.status == lab::PointStatus::OtherNuclide || p.status == lab::PointStatus::NotFinite)
            continue;
        // Points that are not drawn because of their status NotReached or NoTime still widen the
        // axes here.
        eTop = std::max(eTop, p.energy * 1.05);
        kTop = std::max({kTop, p.k + p.sigmaK, p.kUpper});
    }
    if (a.fit.ok()) {
        // A nearly flat line can meet the axis very far out, so the fit may stretch the axis to
        // three times its extent at most. With eTop 0.6, an endpoint of 0.7 gives 0.735, but one
        // of 5 gives 1.8 instead of 5.25.
        eTop = std::max(eTop, std::min(a.fit.eMax * 1.05, 3 * eTop));
        // Makes room for the line where its solid part begins; the clamping matches the start
        // point in paintEvent.
        kTop = std::max(kTop, a.fit.a + a.fit.b * std::max(0.0, std::min(a.range.lo, a.fit.eMax)));
    }
    // Written as a negated comparison so that NaN is caught as well as zero and negative values;
    // toPixel divides by the axis end.
    if (!(kTop > 0) || !std::isfinite(kTop))
        kTop = 1;
    // In design pixels: the painter and the mouse are scaled to them.
    const double s = FormScale::of(this);
    // The margins leave room for the title, the tick labels and the axis arrows, which reach
    // beyond the plot area.
    f.plot = PlotFrame{QRectF(QPointF(64, 58), QPointF(width() / s - 34, height() / s - 58)), niceAxis(eTop),
                       niceAxis(kTop * 1.08)};
    return f;
}

// Expects x in design pixels, so callers divide the mouse position by the form's scale first. With
// the area from 64 to 464 and an axis to 0.8, x = 264 gives 0.4; positions outside the area give 0
// or the axis end.
double KuriePlot::energyAt(double x) const
{
    const PlotFrame p = frame().plot;
    return std::clamp((x - p.area.left()) / p.area.width(), 0.0, 1.0) * p.x.max;
}

void KuriePlot::paintEvent(QPaintEvent *)
{
    const Inks ink(profile_);
    DesignPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Frame f = frame();
    const PlotFrame &plot = f.plot;
    const lab::Analysis &a = f.analysis;

    p.setPen(ink(Role::Heading));
    p.setFont(pageFont(16, true));
    p.drawText(QRectF(0, 0, p.width(), 24), Qt::AlignHCenter | Qt::AlignVCenter,
               QCoreApplication::translate("AnalysisPage", "Kurie-Diagramm: %1")
                   .arg(lab_->state().options.hidden ? QCoreApplication::translate("AnalysisPage", "Präparat X")
                                                     : nuclideCaption(*lab_->state().nuclide)));

    const bool any = std::any_of(a.points.begin(), a.points.end(), [](const lab::KuriePoint &k) { return k.usable(); });
    if (any) {
        // The band is cut off at the axis end and then widened by 3 pixels on each side, so it
        // stays visible even if both ends coincide. It is filled before the grid and the points so
        // that they lie on top.
        const QPointF lo = plot.toPixel(std::min(a.range.lo, plot.x.max), plot.y.max);
        const QPointF hi = plot.toPixel(std::min(a.range.hi, plot.x.max), 0);
        p.fillRect(QRectF(lo, hi).normalized().adjusted(-3, 0, 3, 0), ink(Role::FitRange));
    }
    plot.drawGrid(p, ink.profile());

    for (const lab::KuriePoint &k : a.points) {
        if (k.status == lab::PointStatus::OtherNuclide || k.status == lab::PointStatus::NotFinite
            || k.status == lab::PointStatus::NotReached || k.status == lab::PointStatus::NoTime)
            continue;
        const bool inFit = k.usable() && k.energy >= a.range.lo && k.energy <= a.range.hi;
        const QColor c = inFit ? ink(Role::Measured) : ink(Role::Skipped);
        p.setPen(QPen(c, 2));
        if (k.status == lab::PointStatus::ZeroCounts) {
            // An upper limit: a bar from the limit down to the axis.
            const QPointF top = plot.toPixel(k.energy, k.kUpper), foot = plot.toPixel(k.energy, 0);
            p.drawLine(top, foot);
            p.drawLine(top + QPointF(-5, 0), top + QPointF(5, 0));
            drawArrowHead(p, foot, QPointF(0, 1), 8);
            continue;
        }
        // An unusable point at or below zero has no place above the energy axis; unusable points
        // with positive K are still shown in the skipped colour.
        if (!k.usable() && k.k <= 0)
            continue;
        const QPointF at = plot.toPixel(k.energy, k.k);
        // The lower end of the error bar stops at the axis instead of running into the tick
        // labels.
        const QPointF lo = plot.toPixel(k.energy, std::max(0.0, k.k - k.sigmaK));
        const QPointF hi = plot.toPixel(k.energy, k.k + k.sigmaK);
        p.drawLine(lo, hi);
        p.drawLine(lo + QPointF(-4, 0), lo + QPointF(4, 0));
        p.drawLine(hi + QPointF(-4, 0), hi + QPointF(4, 0));
        // Points outside the fit are filled with the page colour, which hides the error bar behind
        // them and makes them look hollow.
        p.setBrush(inFit ? c : ink(Role::Page));
        p.drawEllipse(at, 4, 4);
        p.setBrush(Qt::NoBrush);
    }

    if (a.fit.ok()) {
        // Solid over the fit range, dashed on to the axis at Emax.
        const auto lineAt = [&](double e) { return plot.toPixel(e, a.fit.a + a.fit.b * e); };
        // Example: a range from 0.1 to 0.4, an endpoint of 0.6 and an axis to 0.8 give a solid
        // line from 0.1 to 0.4 and a dashed one from 0.4 to 0.6. If the range reaches past the
        // endpoint, the solid part stops there and the dashed part has no length.
        const double from = std::max(0.0, std::min(a.range.lo, a.fit.eMax));
        const double to = std::min(a.fit.eMax, plot.x.max);
        p.setPen(QPen(ink(Role::Model), 2.4));
        p.drawLine(lineAt(from), lineAt(std::min(a.range.hi, to)));
        p.setPen(QPen(ink(Role::Model), 1.6, Qt::DashLine));
        p.drawLine(lineAt(std::min(a.range.hi, to)), lineAt(to));
        // With the axis capped in frame(), the endpoint can lie beyond it; the crossing mark is
        // then left out.
        if (a.fit.eMax <= plot.x.max) {
            const QPointF cross = plot.toPixel(a.fit.eMax, 0);
            p.setPen(QPen(ink(Role::Model), 2));
            p.drawLine(cross + QPointF(0, -7), cross + QPointF(0, 7));
        }
    } else {
        p.setPen(ink(Role::PageText));
        p.setFont(pageFont(15));
        p.drawText(plot.area.adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                   QCoreApplication::translate("AnalysisPage", "Für eine Gerade braucht es mindestens zwei Messpunkte mit Zählimpulsen "
                                  "im Anpassungsbereich."));
    }

    // The table value of the endpoint on the axis.
    const double table = lab_->state().loaded.EMax;
    // Left out for the hidden sample, where the mark would give its endpoint away.
    if (!lab_->state().options.hidden && table <= plot.x.max) {
        const QPointF at = plot.toPixel(table, 0);
        p.setPen(QPen(ink(Role::TableValue), 2));
        p.drawLine(at + QPointF(0, -12), at);
    }

    plot.drawAxes(p, ink.profile());
    p.setPen(ink(Role::PageText));
    p.setFont(pageFont(15));
    const QPointF yEnd = plot.yArrowEnd();
    p.drawText(QPointF(yEnd.x() + 10, yEnd.y() + 4), labText(lab::KurieHeading));
    const QString unit = QCoreApplication::translate("AnalysisPage", " in MeV");
    // The width is needed first because the label is set flush right with the arrow tip.
    const double w = indexedLabelWidth(QStringLiteral("E"), QStringLiteral("k"), unit, 15);
    drawIndexedLabel(p, QPointF(plot.xArrowEnd().x() - w, plot.area.bottom() + 46), QStringLiteral("E"),
                     QStringLiteral("k"), unit, 15);
    if (hasFocus()) {
        p.setPen(QPen(ink(Role::Heading), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(p.rect().adjusted(1, 1, -2, -2));
    }
}

void KuriePlot::mousePressEvent(QMouseEvent *e)
{
    const Frame f = frame();
    const double energy = energyAt(e->position().x() / FormScale::of(this));
    // The nearer end follows the mouse.
    dragging_ = std::fabs(energy - f.analysis.range.lo) <= std::fabs(energy - f.analysis.range.hi) ? 0 : 1;
    if (commands_)
        commands_->setFitRangeEnd(dragging_ == 0 ? lab::RangeEnd::Lower : lab::RangeEnd::Upper, energy);
}

void KuriePlot::mouseMoveEvent(QMouseEvent *e)
{
    if (dragging_ < 0)
        return;
    if (commands_)
        commands_->setFitRangeEnd(dragging_ == 0 ? lab::RangeEnd::Lower : lab::RangeEnd::Upper,
                                  energyAt(e->position().x() / FormScale::of(this)));
}

void KuriePlot::mouseReleaseEvent(QMouseEvent *)
{
    dragging_ = -1;
}

void KuriePlot::keyPressEvent(QKeyEvent *e)
{
    const int steps = e->key() == Qt::Key_Left ? -1 : e->key() == Qt::Key_Right ? 1 : 0;
    // Other keys, and all keys on a plot without a lab, go to the base class so that the parent
    // can still use them.
    if (steps == 0 || !commands_) {
        QWidget::keyPressEvent(e);
        return;
    }
    const auto end = e->modifiers() & Qt::ShiftModifier ? lab::RangeEnd::Upper : lab::RangeEnd::Lower;
    commands_->stepFitRangeEnd(end, steps);
}

} // namespace kit
