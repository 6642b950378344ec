#pragma once

#include "presentation.h"
#include "raster.h"

#include <QImage>

namespace model {
struct NuclideParameters;
}

// A 37x40 nuclide label: white on the source holder's red (pure red in the
// classic colours), the element symbol preceded by the mass number (upper)
// and the atomic number (lower). At another size the same label drawn
// larger, its text set at that size.
QImage makeLabelPicture(const model::NuclideParameters &n, QSize size = QSize(37, 40),
                        ColourProfile profile = ColourProfile::Classic);

// The field region without paths at size x size pixels: at 500 lab's
// picture itself; at other sizes white with the lettering "Magnetfeld" and
// the circled cross drawn at that size, in the same place. In another
// language the word is that language's, drawn at every size.
picture::Raster makeFieldBackground(int size);
// The same as an image that keeps the raster's pixels (no copy).
QImage makeFieldImage(int size);

// Whether the lettering's word is not lab's German one; then the window
// draws it over lab's 500 picture (no path reaches left of the source).
bool fieldLetteringTranslated();
// The lettering and the circled cross in the 500 picture's pixels.
class QPainter;
void drawFieldLettering(QPainter &p);

// The label of the unknown sample: a white "X" on red, same size.
QImage makeUnknownLabelPicture(QSize size = QSize(37, 40), ColourProfile profile = ColourProfile::Classic);
