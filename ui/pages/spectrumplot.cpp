/*
 * Draws the count rate over the kinetic energy for the loaded nuclide, with axes, caption and a
 * marker at the endpoint energy. paintEvent() works out the curve first, since the N axis is
 * scaled to its peak, then paints from back to front: grid, area, curve, axes, labels. Nothing of
 * the spectrum is cached: state_ points into the lab, and each paint reads it again. The
 * accessible description is a separate text that does not follow by itself, so describe() has to
 * be called when the nuclide changes; a language change does this through retranslate().
 */
#include "spectrumplot.h"

#include "analysis.h"
#include "experiment.h"
#include "formscale.h"
#include "language.h"
#include "observedlab.h"
#include "pagekit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace pages {

using namespace kit;

// Keeps the address of the lab's state, not a copy, so the lab must outlive this widget.
SpectrumPlot::SpectrumPlot(const ObservedLab *lab, QWidget *parent)
    : QWidget(parent), state_(&lab->state())
{
    // A plot's axes run left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    retranslate();
    followColours(this, lab, [this](ColourProfile profile) {
        profile_ = profile;
        update();
    });
}

void SpectrumPlot::retranslate()
{
    setAccessibleName(QCoreApplication::translate("SpectrumPlot", "Energiespektrum des gewählten Präparats"));
    describe();
}

void SpectrumPlot::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        retranslate();
}

void SpectrumPlot::describe()
{
    const model::NuclideParameters *nuclide = state_->nuclide;
    QString what;
    // A hidden sample and a missing nuclide get the same sentence, so the text alternative does
    // not name what the picture withholds.
    if (state_->options.hidden || !nuclide)
        what = QCoreApplication::translate("SpectrumPlot", "Das Präparat ist unbekannt: Sein Spektrum wird hier nicht gezeigt.");
    else
        what = QCoreApplication::translate("SpectrumPlot",
                                           "Diagramm: Zählrate N über der kinetischen Energie Ek in MeV für %1, von 0 bis "
                                           "Emax = %2 MeV.")
                   .arg(nuclideCaption(*nuclide), pageLocale().toString(state_->loaded.EMax, 'g', 4));
    // An unchanged text is not set again, so assistive tools are not told of a change that is
    // none.
    if (accessibleDescription() != what)
        setAccessibleDescription(what);
}

void SpectrumPlot::paintEvent(QPaintEvent *)
{
    const Inks ink(profile_);
    DesignPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const model::LoadedNuclide &s = state_->loaded;
    const model::NuclideParameters *nuclide = state_->nuclide;
    // This branch must return before the caption and the axes too: the nuclide's name or the
    // endpoint energy would reveal the sample as surely as the curve.
    if (state_->options.hidden) {
        // Its spectrum would give the unknown sample away.
        p.setPen(ink(Role::Heading));
        p.setFont(pageFont(15, true));
        p.drawText(QRectF(0, 4, p.width(), 24), Qt::AlignHCenter | Qt::AlignVCenter,
                   QCoreApplication::translate("SpectrumPlot", "Spektrum des Präparats X"));
        p.setPen(ink(Role::PageText));
        p.setFont(pageFont(15));
        p.drawText(p.rect().adjusted(30, 40, -30, -40), Qt::AlignCenter | Qt::TextWordWrap,
                   QCoreApplication::translate("SpectrumPlot", "Das Präparat ist unbekannt: Sein Spektrum wird hier nicht gezeigt. "
                                                     "Nehmen Sie es mit der Messreihe auf."));
        return;
    }

    // Curve first, to know the height of the N axis.
    std::vector<QPointF> curve;
    double peak = 0;
    for (const auto &[e, n] : lab::spectrumCurve(s)) {
        curve.emplace_back(e, n);
        peak = std::max(peak, n);
    }
    // The N axis is asked for 5 percent more than the peak, so a peak of 200 requests 210 and the
    // curve stays below the top.
    const Axis ex = niceAxis(s.EMax), ny = niceAxis(peak * 1.05);

    const QFont captionFont = pageFont(15, true);
    // The margins leave room for the caption above and the axis titles below. A drawing of 400 by
    // 300 gives a plot area from (56, 40) to (370, 238).
    const PlotFrame frame{QRectF(QPointF(56, 40), QPointF(p.width() - 30, p.height() - 62)), ex, ny};
    const QRectF plot = frame.area;
    const auto toPixel = [&](double e, double n) { return frame.toPixel(e, n); };

    // Caption.
    p.setPen(ink(Role::Heading));
    p.setFont(captionFont);
    const QString caption = nuclide
        ? QCoreApplication::translate("SpectrumPlot", "Spektrum von %1").arg(nuclideCaption(*nuclide))
        : QCoreApplication::translate("SpectrumPlot", "Spektrum des Präparats");
    p.drawText(QRectF(0, 4, p.width(), 24), Qt::AlignHCenter | Qt::AlignVCenter, caption);

    frame.drawGrid(p, ink.profile());

    // Area under the curve and the curve itself.
    QPainterPath line;
    line.moveTo(toPixel(curve.front().x(), curve.front().y()));
    for (const QPointF &c : curve)
        line.lineTo(toPixel(c.x(), c.y()));
    // The area starts as a copy of the open curve and is closed along the axis: down at EMax, back
    // to the origin, up to the curve's first value. The curve itself stays open, so its stroke
    // does not run along the baseline.
    QPainterPath area = line;
    area.lineTo(toPixel(s.EMax, 0));
    area.lineTo(toPixel(0, 0));
    area.lineTo(toPixel(0, curve.front().y()));
    area.closeSubpath();
    p.fillPath(area, ink(Role::SpectrumArea));
    p.setPen(QPen(ink(Role::Model), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);

    // Axes with arrows, drawn last so they stay on top.
    frame.drawAxes(p, ink.profile());
    const QPointF yEnd = frame.yArrowEnd();

    // Axis titles.
    p.setPen(ink(Role::PageText));
    const int titlePx = 15;
    p.setFont(pageFont(titlePx, false, true));
    p.drawText(QPointF(yEnd.x() + 10, yEnd.y() + 12), QStringLiteral("N"));
    const QString unit = QCoreApplication::translate("SpectrumPlot", " in MeV");
    // The title is measured first because it is set flush right, ending 18 past the plot area.
    // With the area's right edge at 370 and a width of 70 it starts at 318.
    const double w = indexedLabelWidth(QStringLiteral("E"), QStringLiteral("k"), unit, titlePx);
    drawIndexedLabel(p, QPointF(plot.right() + 18 - w, p.height() - 14), QStringLiteral("E"),
                     QStringLiteral("k"), unit, titlePx);

    // Endpoint marker.
    const QPointF end = toPixel(s.EMax, 0);
    const QString max = QStringLiteral(" = %1 MeV")
                            .arg(pageLocale().toString(s.EMax, 'g', 4));
    const double mw = indexedLabelWidth(QStringLiteral("E"), QStringLiteral("max"), max, 13);
    p.setPen(QPen(ink(Role::Endpoint), 1.2, Qt::DashLine));
    // The dashed line rises from the axis to 55 percent of the height counted from the top, so it
    // is 45 percent of the plot's height long.
    p.drawLine(end, QPointF(end.x(), plot.top() + plot.height() * 0.55));
    p.setPen(ink(Role::Endpoint));
    // Centred on the marker unless it would then run more than 18 past the plot area. With the
    // marker at 360, a width of 80 and the edge at 370, centring gives 320 and the limit 308, so
    // 308 is used.
    const double labelX = std::min(end.x() - mw / 2, plot.right() + 18 - mw);
    drawIndexedLabel(p, QPointF(labelX, plot.top() + plot.height() * 0.55 - 6),
                     QStringLiteral("E"), QStringLiteral("max"), max, 13);
}

} // namespace pages
