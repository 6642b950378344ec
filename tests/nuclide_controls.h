#pragma once

// The numbered controls of each nuclide as the tests name them, from the
// window's control table.

#include "nuclides.h"
#include "unit1_controls.h"

#include <QString>

#include <cstring>

inline const NuclideControlRow &controlsOf(const model::NuclideParameters &n)
{
    for (const NuclideControlRow &c : TForm1NuclideControls())
        if (std::strcmp(c.nuclide, n.id) == 0)
            return c;
    qFatal("no controls for %s", n.id);
}

// 5 for RadioButton5, 4 for Image4.
inline int radioButtonNumber(const model::NuclideParameters &n)
{
    return QString::fromLatin1(controlsOf(n).buttonName).mid(int(std::strlen("RadioButton"))).toInt();
}
inline int labelImageNumber(const model::NuclideParameters &n)
{
    return QString::fromLatin1(controlsOf(n).labelName).mid(int(std::strlen("Image"))).toInt();
}

// The nuclide of RadioButton<number>, or nullptr.
inline const model::NuclideParameters *nuclideForRadioButton(int number)
{
    for (const NuclideControlRow &c : TForm1NuclideControls())
        if (QString::fromLatin1(c.buttonName) == QStringLiteral("RadioButton%1").arg(number))
            return model::nuclideById(c.nuclide);
    return nullptr;
}
