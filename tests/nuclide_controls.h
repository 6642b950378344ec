#pragma once

// The numbered controls of each nuclide as the tests name them, from the
// window's control table.

#include "nuclides.h"
#include "unit1_controls.h"

#include <QString>

#include <cstring>

// 5 for RadioButton5, 4 for Image4.
inline int radioButtonNumber(const model::NuclideParameters &n)
{
    return QString::fromLatin1(nuclideControlsOf(n.id).buttonName).mid(int(std::strlen("RadioButton"))).toInt();
}
inline int labelImageNumber(const model::NuclideParameters &n)
{
    return QString::fromLatin1(nuclideControlsOf(n.id).labelName).mid(int(std::strlen("Image"))).toInt();
}

// The nuclide of RadioButton<number>, or nullptr.
inline const model::NuclideParameters *nuclideForRadioButton(int number)
{
    for (const NuclideControlRow &c : TForm1NuclideControls())
        if (QString::fromLatin1(c.buttonName) == QStringLiteral("RadioButton%1").arg(number))
            return model::nuclideById(c.nuclide);
    return nullptr;
}
