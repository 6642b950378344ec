#pragma once

#include <QImage>

namespace model {
struct NuclideParameters;
}

// A 37x40 nuclide label: white on pure red, the element symbol preceded by
// the mass number (upper) and the atomic number (lower).
QImage makeLabelPicture(const model::NuclideParameters &n);

// The label of the unknown sample: a white "X" on red, same size.
QImage makeUnknownLabelPicture();
