#include "pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

QImage makeFieldPicture()
{
    QImage img(500, 500, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    // The text and the symbol stay inside x 7..105, y 36..83.
    p.drawText(QRect(8, 36, 97, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Magnetfeld"));
    const QPointF c(30.5, 70.5);
    const double r = 11.5;
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    const double d = r * 0.62;
    p.drawLine(QPointF(c.x() - d, c.y() - d), QPointF(c.x() + d, c.y() + d));
    p.drawLine(QPointF(c.x() - d, c.y() + d), QPointF(c.x() + d, c.y() - d));
    return img;
}

QImage makeLabelPicture(const QString &symbol, int massNumber, int atomicNumber)
{
    QImage img(37, 40, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);

    const QString mass = QString::number(massNumber);
    const QString z = QString::number(atomicNumber);
    QFont small(QStringLiteral("Liberation Sans"));
    small.setBold(true);
    QFont big = small;
    // Widths scale with the pixel size, so measure once at a large size and
    // pick the largest symbol size (indices at 10/18 of it) whose group fits
    // with a margin: trying each size would load a font face per size.
    small.setPixelSize(100);
    big.setPixelSize(100);
    const double indexAt100 = std::max(QFontMetricsF(small).horizontalAdvance(mass),
                                       QFontMetricsF(small).horizontalAdvance(z));
    const double symbolAt100 = QFontMetricsF(big).horizontalAdvance(symbol);
    int size = 18;
    while (size > 10 && (indexAt100 * (size * 10 / 18) + symbolAt100 * size) / 100 + 1 > 32)
        --size;
    big.setPixelSize(size);
    small.setPixelSize(std::max(8, size * 10 / 18));
    const QFontMetrics fs(small), fb(big);
    const int indexWidth = std::max(fs.horizontalAdvance(mass), fs.horizontalAdvance(z));
    const int total = indexWidth + 1 + fb.horizontalAdvance(symbol);
    const int left = (37 - total) / 2;
    const int baseline = 20 + fb.ascent() / 2 - 1;  // symbol centred vertically

    p.setFont(small);
    p.drawText(left + indexWidth - fs.horizontalAdvance(mass), baseline - fb.ascent() + fs.ascent() - 1, mass);
    p.drawText(left + indexWidth - fs.horizontalAdvance(z), baseline + fs.descent() + 1, z);
    p.setFont(big);
    p.drawText(left + indexWidth + 1, baseline, symbol);
    return img;
}
