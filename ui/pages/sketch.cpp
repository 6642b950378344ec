#include "sketch.h"

#include "formscale.h"
#include "pagekit.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace pages {

using namespace kit;

ApparatusSketch::ApparatusSketch(QWidget *parent) : QWidget(parent)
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
    DesignPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF field(14, 26, 220, 220);
    const double r = 160;
    const QPointF source(field.left() + 30, field.bottom() - 22);
    const QPointF centre(source.x() + r, source.y());
    const QPointF tubeMouth(centre.x(), centre.y() - r);
    const QRectF tube(tubeMouth.x(), tubeMouth.y() - 13, 96, 26);
    const QPointF mid = centre + QPointF(-r, -r) / std::sqrt(2.0);
    const QFont labelFont = pageFont(14);
    const QString radiusText = QStringLiteral("r = 3 cm");
    const QSizeF radiusSize = QFontMetricsF(labelFont).size(0, radiusText) + QSizeF(8, 2);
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
            const double fromArc = std::abs(std::hypot(x - centre.x(), y - centre.y()) - r);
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
               QCoreApplication::translate("ApparatusSketch", "(homogenes Magnetfeld)"));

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
    p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 90 * 16, 90 * 16);
    p.setPen(QPen(QColor(0, 70, 150), 1));
    drawArrowHead(p, tubeMouth - QPointF(3, 0), QPointF(1, 0), 12);

    // Source.
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(QColor(215, 25, 25));
    p.drawRect(QRectF(source.x() - 11, source.y() - 3, 22, 10));
    p.setPen(Ink);
    p.setFont(labelFont);
    p.drawText(QRectF(field.left(), field.bottom() + 4, 160, 20), Qt::AlignLeft | Qt::AlignTop,
               QCoreApplication::translate("ApparatusSketch", "Präparat"));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawLine(QPointF(source.x() - 4, source.y() + 8), QPointF(field.left() + 26, field.bottom() + 6));

    // Counter tube: a cylinder lying along the final direction of flight.
    QLinearGradient shade(tube.topLeft(), tube.bottomLeft());
    shade.setColorAt(0, QColor(235, 235, 235));
    shade.setColorAt(0.5, QColor(190, 190, 190));
    shade.setColorAt(1, QColor(130, 130, 130));
    p.setPen(QPen(QColor(70, 70, 70), 1.2));
    p.setBrush(shade);
    p.drawRoundedRect(tube, 5, 5);
    p.setBrush(QColor(80, 80, 80));
    p.drawRect(QRectF(tube.left() - 3, tube.top() + 2, 5, tube.height() - 4));
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.drawLine(QPointF(tube.right(), tubeMouth.y()), QPointF(tube.right() + 12, tubeMouth.y()));
    p.setPen(Ink);
    p.drawText(QRectF(field.right() + 8, tube.bottom() + 4, 120, 20), Qt::AlignLeft | Qt::AlignTop,
               QCoreApplication::translate("ApparatusSketch", "Zählrohr"));
}

} // namespace pages
