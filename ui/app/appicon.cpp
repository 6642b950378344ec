#include "appicon.h"

#include <QPainterPath>
#include <QPen>
#include <QRectF>

namespace {

// The source sits on the lower edge of the field; every path is a half
// circle from it whose centre lies on that edge, as in the spectrometer.
constexpr double sourceX = 64.0;
constexpr double fieldBottom = 212.0;

} // namespace

void paintAppIcon(QPainter &p)
{
    // Dark rounded background, like the window's panels.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x3a, 0x3e));
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    // The white field region.
    const QRectF field(30, 40, 172, 172);
    p.setBrush(Qt::white);
    p.drawRect(field);

    // Electron paths, clipped to the field; the widest one reaches the tube.
    struct Path {
        double radius;
        QColor colour;
    };
    const Path paths[] = {
        {138.0, QColor(0xd9, 0x1a, 0x1a)},
        {92.0, QColor(0xf2, 0x55, 0x55)},
        {52.0, QColor(0xf7, 0x93, 0x93)},
    };
    p.save();
    p.setClipRect(field);
    p.setBrush(Qt::NoBrush);
    for (const Path &path : paths) {
        QPen pen(path.colour, 20);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        const QRectF circle(sourceX, fieldBottom - path.radius, 2 * path.radius, 2 * path.radius);
        QPainterPath arc;
        arc.arcMoveTo(circle, 180);
        arc.arcTo(circle, 180, -180);
        p.drawPath(arc);
    }
    p.restore();

    // The counter tube at the upper right, where the widest path ends.
    p.setPen(QPen(QColor(0x1e, 0x1e, 0x1e), 4));
    p.setBrush(QColor(0xb4, 0xb4, 0xb4));
    p.drawRect(QRectF(196, 56, 48, 36));

    // The source below the field.
    p.setBrush(QColor(0xe0, 0x00, 0x00));
    p.drawRect(QRectF(52, 200, 24, 36));
}


QImage appIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    paintAppIcon(p);
    return image;
}

QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(appIconImage(size)));
    return icon;
}
