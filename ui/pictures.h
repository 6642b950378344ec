#pragma once

#include <QImage>
#include <QString>

// The field region behind the electron paths: pure white 500x500 with the
// word "Magnetfeld" and a circled cross (field into the screen) near the top
// left, inside x 7..105, y 36..83.
QImage makeFieldPicture();

// A 37x40 nuclide label: white on pure red, the element symbol preceded by
// the mass number (upper) and the atomic number (lower).
QImage makeLabelPicture(const QString &symbol, int massNumber, int atomicNumber);
