/*
 * Paints a fixed drawing of the spectrometer: the field with its crosses, the quarter circle from
 * source to counter tube, and the labels. All positions in paintEvent() derive from the field
 * rectangle and the radius r, so the parts stay joined when one of these is moved. The one thing
 * that varies in the colours is profile_, which the callback given to followColours() stores
 * before it asks for a repaint. Language changes reach the accessible texts through changeEvent()
 * and retranslate(), while the visible labels are translated during painting.
 */
#include "sketch.h"

#include "formscale.h"
#include "observedlab.h"
#include "pagekit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace pages {

using namespace kit;

ApparatusSketch::ApparatusSketch(const ObservedLab *lab, QWidget *parent) : QWidget(parent)
{
    // The apparatus is never mirrored.
    setLayoutDirection(Qt::LeftToRight);
    retranslate();
    followColours(this, lab, [this](ColourProfile profile) {
        profile_ = profile;
        update();
    });
}

void ApparatusSketch::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        retranslate();
}

void ApparatusSketch::retranslate()
{
    setAccessibleName(QCoreApplication::translate("ApparatusSketch", "Skizze des Spektrometers"));
    setAccessibleDescription(QCoreApplication::translate(
        "ApparatusSketch",
        "Quadratisches Magnetfeld, das in die Zeichenebene hinein zeigt. Unten links das "
        "rote Präparat, oben rechts das Zählrohr. Ein gestrichelter Viertelkreis mit dem "
        "Radius r = 3 cm führt vom Präparat zum Zählrohr."));
}

void ApparatusSketch::paintEvent(QPaintEvent *)
{
    const Inks ink(profile_);
    DesignPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF field(14, 26, 220, 220);
    // Radius of the path in drawing units, standing for the 3 cm of the label. With the field from
    // (14, 26) to (234, 246) the source lies at (44, 224), the centre at (204, 224) and the tube
    // mouth at (204, 64), so source and mouth are both exactly r from the centre.
    const double r = 160;
    const QPointF source(field.left() + 30, field.bottom() - 22);
    const QPointF centre(source.x() + r, source.y());
    const QPointF tubeMouth(centre.x(), centre.y() - r);
    const QRectF tube(tubeMouth.x(), tubeMouth.y() - 13, 96, 26);
    // Dividing (-r, -r) by the root of 2 gives a vector of length r, so mid lies on the arc,
    // halfway between source and tube, near (91, 111).
    const QPointF mid = centre + QPointF(-r, -r) / std::sqrt(2.0);
    const QFont labelFont = pageFont(14);
    const QString radiusText = QStringLiteral("r = 3 cm");
    // The box is measured from the text and padded, because the crosses below have to keep clear
    // of it whatever the font's width.
    const QSizeF radiusSize = QFontMetricsF(labelFont).size(0, radiusText) + QSizeF(8, 2);
    const QRectF radiusBox(QPointF((centre.x() + mid.x()) / 2 + 4, (centre.y() + mid.y()) / 2 - 4),
                           radiusSize);

    // Field region; the crosses say that B points into the drawing. None
    // is drawn where it would cross the path, the tube or a label.
    p.setPen(QPen(ink(Role::SketchLine), 1.2));
    p.setBrush(ink(Role::SketchFill));
    p.drawRect(field);
    p.setPen(QPen(ink(Role::SketchEdge), 1.3));
    // A grid of 6 by 6 candidates, x from 34 to 214 and y from 46 to 226 in steps of 36, from
    // which the test below drops those in the way.
    for (double y = field.top() + 20; y < field.bottom(); y += 36)
        for (double x = field.left() + 20; x < field.right(); x += 36) {
            const QPointF c(x, y);
            // Distance from the full circle, so the two limits in onArc narrow it to the quarter
            // that is drawn. The candidate (70, 154) is about 151.2 from the centre, 8.8 off the
            // arc, and is left out.
            const double fromArc = std::abs(std::hypot(x - centre.x(), y - centre.y()) - r);
            const bool onArc = fromArc < 12 && x <= centre.x() + 8 && y <= centre.y() + 8;
            if (onArc || tube.adjusted(-10, -10, 10, 10).contains(c)
                || radiusBox.adjusted(-8, -8, 8, 8).contains(c)
                || QLineF(c, source).length() < 18 || QLineF(c, centre).length() < 10)
                continue;
            p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
            p.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));
        }
    p.setPen(ink(Role::SketchText));
    p.setFont(pageFont(14, false, true));
    p.drawText(QPointF(field.left(), field.top() - 8), QStringLiteral("B"));
    p.setFont(labelFont);
    p.drawText(QPointF(field.left() + 13, field.top() - 8),
               QCoreApplication::translate("ApparatusSketch", "(homogenes Magnetfeld)"));

    // Radius from the centre of the circle to the middle of the arc.
    p.setPen(QPen(ink(Role::SketchGuide), 1, Qt::DashLine));
    p.drawLine(centre, mid);
    p.setPen(Qt::NoPen);
    p.setBrush(ink(Role::SketchGuide));
    p.drawEllipse(centre, 2.5, 2.5);
    p.setPen(ink(Role::PageText));
    p.setFont(labelFont);
    p.drawText(radiusBox, Qt::AlignCenter, radiusText);

    // Electron path: dashed quarter circle, arrow into the tube.
    p.setPen(QPen(ink(Role::Model), 2.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Start 90
    // and span 90 therefore run from the top of the circle, at the tube mouth, to its left end, at
    // the source.
    p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 90 * 16, 90 * 16);
    p.setPen(QPen(ink(Role::Model), 1));
    // At the top of the circle the tangent is horizontal, hence the direction (1, 0) along the
    // tube's axis.
    drawArrowHead(p, tubeMouth - QPointF(3, 0), QPointF(1, 0), 12);

    // Source.
    p.setPen(QPen(ink(Role::SketchSourceEdge), 1));
    p.setBrush(ink(Role::SketchSource));
    p.drawRect(QRectF(source.x() - 11, source.y() - 3, 22, 10));
    p.setPen(ink(Role::PageText));
    p.setFont(labelFont);
    p.drawText(QRectF(field.left(), field.bottom() + 4, 160, 20), Qt::AlignLeft | Qt::AlignTop,
               QCoreApplication::translate("ApparatusSketch", "Präparat"));
    p.setPen(QPen(ink(Role::SketchMetalLine), 1));
    p.drawLine(QPointF(source.x() - 4, source.y() + 8), QPointF(field.left() + 26, field.bottom() + 6));

    // Counter tube: a cylinder lying along the final direction of flight.
    QLinearGradient shade(tube.topLeft(), tube.bottomLeft());
    shade.setColorAt(0, ink(Role::SketchMetalLight));
    shade.setColorAt(0.5, ink(Role::SketchMetalMid));
    shade.setColorAt(1, ink(Role::SketchMetalDark));
    p.setPen(QPen(ink(Role::SketchMetalEdge), 1.2));
    p.setBrush(shade);
    p.drawRoundedRect(tube, 5, 5);
    p.setBrush(ink(Role::SketchMetalBody));
    p.drawRect(QRectF(tube.left() - 3, tube.top() + 2, 5, tube.height() - 4));
    p.setPen(QPen(ink(Role::SketchMetalEdge), 1.5));
    p.drawLine(QPointF(tube.right(), tubeMouth.y()), QPointF(tube.right() + 12, tubeMouth.y()));
    p.setPen(ink(Role::PageText));
    p.drawText(QRectF(field.right() + 8, tube.bottom() + 4, 120, 20), Qt::AlignLeft | Qt::AlignTop,
               QCoreApplication::translate("ApparatusSketch", "Zählrohr"));
}

} // namespace pages
