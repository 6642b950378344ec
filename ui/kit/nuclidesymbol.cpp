/*
 * Paints a nuclide's symbol with both numbers on its left, leaving the index font set on the
 * painter.
 */
#include "nuclidesymbol.h"

#include "nuclides.h"

#include <QFontMetrics>
#include <QPainter>

void drawNuclideSymbol(QPainter &p, QPointF at, const model::NuclideParameters &n, const QFont &symbolFont,
                       const QFont &indexFont, double gap, double massShift, double chargeShift)
{
    const QString mass = QString::number(n.massNumber), charge = QString::number(n.atomicNumber);
    const QFontMetrics small(indexFont);  // whole pixels, so the labels stay crisp
    p.setFont(symbolFont);
    p.drawText(at, QString::fromUtf8(n.symbol));
    p.setFont(indexFont);
    // Each number subtracts its own width, so numbers of different length still end at the same x.
    p.drawText(QPointF(at.x() - gap - small.horizontalAdvance(mass), at.y() + massShift), mass);
    p.drawText(QPointF(at.x() - gap - small.horizontalAdvance(charge), at.y() + chargeShift), charge);
}
