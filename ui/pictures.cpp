#include "pictures.h"

#include "nuclidesymbol.h"
#include "nuclides.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

QImage makeLabelPicture(const model::NuclideParameters &n)
{
    const QString symbol = QString::fromUtf8(n.symbol);
    QImage img(37, 40, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);

    const QString mass = QString::number(n.massNumber);
    const QString z = QString::number(n.atomicNumber);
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

    drawNuclideSymbol(p, QPointF(left + indexWidth + 1, baseline), n, big, small, 1, fs.ascent() - fb.ascent() - 1,
                      fs.descent() + 1);
    return img;
}

QImage makeUnknownLabelPicture()
{
    QImage img(37, 40, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(22);
    p.setFont(f);
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("X"));
    return img;
}
