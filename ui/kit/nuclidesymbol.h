#pragma once

#include <QFont>
#include <QPointF>

class QPainter;

namespace model {
struct NuclideParameters;
}

// Draws a nuclide as physics writes it: the element symbol with its baseline
// at `at`, the mass number above and the atomic number below on its left,
// both right-aligned `gap` pixels before the symbol. The numbers' baselines
// lie `massShift` and `chargeShift` below the symbol's (negative: above).
// Used by the label pictures on the source holder and the data page.
void drawNuclideSymbol(QPainter &p, QPointF at, const model::NuclideParameters &n, const QFont &symbolFont,
                       const QFont &indexFont, double gap, double massShift, double chargeShift);
