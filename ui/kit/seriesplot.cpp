/*
 * Paints the measured rates with error bars over the model curve and keeps the widget's spoken
 * description in step with the language. The data stay in the experiment, which the plot only
 * points to and reads afresh at each paint, so the experiment must outlive it. On a page the
 * constructor also subscribes to the lab's colours and hidden parts; for a picture in a file the
 * profile is fixed. New points need describe() and a repaint from outside, as the subscription to
 * changes here looks only at the hidden parts.
 */
#include "seriesplot.h"

#include "experiment.h"
#include "formscale.h"
#include "language.h"
#include "observedlab.h"
#include "pagekit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kit {

// Delegates first, so lab_ and profile_ are set before any callback can run.
SeriesPlot::SeriesPlot(const ObservedLab *lab, QWidget *parent)
    : SeriesPlot(&lab->experiment(), lab->presentation().colours, parent)
{
    followColours(this, lab, [this](ColourProfile profile) {
        profile_ = profile;
        update();
    });
    // The signal reports only later changes, so the present state is taken over here. With this as
    // the connection's context, Qt drops the connection when the plot is destroyed.
    setCurveShown(!lab->presentation().hidden.curve);
    connect(lab, &ObservedLab::changed, this, [this, lab](const LabChange &change) {
        if (change.moved(&Presentation::hidden))
            setCurveShown(!lab->presentation().hidden.curve);
    });
}

SeriesPlot::SeriesPlot(const lab::Experiment *lab, ColourProfile profile, QWidget *parent)
    : QWidget(parent), lab_(lab), profile_(profile)
{
    // A plot's axes run left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    // Sets the name and description for the first time, which counts the points and so needs lab_
    // already set.
    retranslate();
}

void SeriesPlot::retranslate()
{
    setAccessibleName(QCoreApplication::translate("SeriesPage", "Diagramm der Messreihe"));
    describe();
}

void SeriesPlot::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        retranslate();
}

// The number of points is written into the text at this moment, so it has to be called again when
// points come or go.
void SeriesPlot::describe()
{
    setAccessibleDescription(QCoreApplication::translate(
        "SeriesPage",
        "Gemessene Zählrate N/t mit Fehlerbalken über der Energie Ek in MeV für das gewählte Präparat "
        "(Messpunkte: %1) und als Kurve die vom Modell erwartete Zählrate.").arg(pointCount()));
}

int SeriesPlot::pointCount() const
{
    return int(lab_->plot().points.size());
}

void SeriesPlot::setCurveShown(bool shown)
{
    // Without a real change no repaint is asked for.
    if (shown == curveShown_)
        return;
    curveShown_ = shown;
    update();
}

void SeriesPlot::paintEvent(QPaintEvent *)
{
    const Inks ink(profile_);
    DesignPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const lab::PlotData &d = lab_->plot();
    const model::NuclideParameters *nuclide = lab_->state().nuclide;
    const bool hidden = lab_->state().options.hidden;
    // The margins hold what lies outside the axes: the caption above, and 130 below for tick
    // labels, axis title and legend. At a height of 500 the area ends at 370, the title's baseline
    // is at 416 and the last legend text at 479. The factor 1.08 leaves some room above the
    // highest rate before the axis end is rounded.
    const PlotFrame frame{QRectF(QPointF(56, 64), QPointF(p.width() - 30, p.height() - 130)), niceAxis(d.energyTop),
                          niceAxis(d.rateTop * 1.08)};

    p.setPen(ink(Role::Heading));
    p.setFont(pageFont(16, true));
    // The nuclide is looked at only when it is not hidden, so its name cannot appear over a plot
    // of the unknown sample.
    const QString caption = hidden ? QCoreApplication::translate("SeriesPage", "Präparat X") : nuclideCaption(*nuclide);
    p.drawText(QRectF(0, 0, p.width(), 24), Qt::AlignHCenter | Qt::AlignVCenter, caption);

    frame.drawGrid(p, ink.profile());

    // One flag decides both the line and its legend entry, so neither appears without the other.
    // It also ensures that front() below has an element.
    const bool curve = curveShown_ && !d.curve.empty();
    if (curve) {
        QPainterPath line;
        line.moveTo(frame.toPixel(d.curve.front().first, d.curve.front().second));
        for (const auto &[e, y] : d.curve)
            line.lineTo(frame.toPixel(e, y));
        p.setPen(QPen(ink(Role::Model), 2.2));
        // drawPath fills with the current brush, so without this the area under the curve could be
        // coloured.
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
    }

    for (const lab::PlotData::Point &r : d.points) {
        const QPointF at = frame.toPixel(r.energy, r.rate);
        // The lower end stops at the axis: a rate of 2 with an error of 3 gets a bar from 0 to 5,
        // not from −1.
        const QPointF lo = frame.toPixel(r.energy, std::max(0.0, r.rate - r.uncertainty));
        const QPointF hi = frame.toPixel(r.energy, r.rate + r.uncertainty);
        p.setPen(QPen(ink(Role::Measured), 2));
        p.drawLine(lo, hi);
        // The end caps are set in pixels after the conversion, so they keep their width whatever
        // the axes' scale.
        p.drawLine(lo + QPointF(-5, 0), lo + QPointF(5, 0));
        p.drawLine(hi + QPointF(-5, 0), hi + QPointF(5, 0));
        p.setBrush(ink(Role::Measured));
        p.drawEllipse(at, 4.5, 4.5);
        p.setBrush(Qt::NoBrush);
    }

    frame.drawAxes(p, ink.profile());

    p.setPen(ink(Role::PageText));
    p.setFont(pageFont(15));
    const QPointF yEnd = frame.yArrowEnd();
    p.drawText(QPointF(yEnd.x() + 10, yEnd.y() + 4),
               d.net ? QCoreApplication::translate("SeriesPage", "Zählrate ohne Nullrate in 1/s") : QCoreApplication::translate("SeriesPage", "Zählrate in 1/s"));
    const QString unit = QCoreApplication::translate("SeriesPage", " in MeV");
    // The label is drawn from its left end, so its width is taken off to make it end under the
    // arrow tip. Both calls need the same texts and size.
    const double w = indexedLabelWidth(QStringLiteral("E"), QStringLiteral("k"), unit, 15);
    drawIndexedLabel(p, QPointF(frame.xArrowEnd().x() - w, frame.area.bottom() + 46), QStringLiteral("E"),
                     QStringLiteral("k"), unit, 15);

    // Legend below the axis title.
    const double ly = frame.area.bottom() + 78;
    p.setFont(pageFont(14));
    if (curve) {
        p.setPen(QPen(ink(Role::Model), 2.2));
        p.drawLine(QPointF(20, ly), QPointF(48, ly));
        p.setPen(ink(Role::PageText));
        p.drawText(QPointF(56, ly + 5), QCoreApplication::translate("SeriesPage", "erwartet (Modell)"));
    }
    // This entry keeps its place when the curve's entry above is left out.
    p.setPen(QPen(ink(Role::Measured), 2));
    p.setBrush(ink(Role::Measured));
    p.drawEllipse(QPointF(34, ly + 26), 4.5, 4.5);
    p.drawLine(QPointF(34, ly + 17), QPointF(34, ly + 35));
    p.setBrush(Qt::NoBrush);
    p.setPen(ink(Role::PageText));
    // The error bars follow the counter the rows were measured with.
    const auto &rows = lab_->series().rows();
    // all_of is true for an empty list, hence the extra test. A single row from another counter is
    // enough for the second formula: with N = 100 and t = 10 s the error is 1 by √N/t, but about
    // 0.71 by √(N/2)/t.
    const bool real = !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const model::SeriesRow &r) {
        return r.counter == model::Counter::Real;
    });
    p.drawText(QPointF(56, ly + 31), d.net ? QCoreApplication::translate("SeriesPage", "gemessen minus Nullrate, mit Fehler")
                                     : real ? QCoreApplication::translate("SeriesPage", "gemessen, Fehler ΔN/t = √N/t")
                                            : QCoreApplication::translate("SeriesPage", "gemessen, Fehler ΔN/t ≈ √(N/2)/t"));
}

} // namespace kit
