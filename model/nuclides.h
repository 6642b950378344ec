#pragma once

#include <array>

namespace model {

// One row of the built-in nuclide table. The four model numbers feed the
// spectrum formulas in spectrum.h; the rest tells the window which controls
// and pictures belong to the nuclide.
struct NuclideParameters {
    const char *id;          // "P-32"
    const char *caption;     // caption of its radio button
    double EMax;             // endpoint energy, MeV
    double ZDaughter;        // charge number used in the Fermi factor
    double Activity;         // intensity factor k (peak of the spectrum about 2)
    double FieldDivisor;     // slider position / FieldDivisor = B in tesla
    int radioButton;         // number of its RadioButton (5..14)
    int labelImage;          // number of its label picture (Image2..9, 12, 13)
    int smallChange;         // slider steps while this nuclide is chosen
    int largeChange;
    const char *symbol;      // element symbol for the label picture
    int massNumber;
    int atomicNumber;
    // For the data page, as printed there (German, decimal commas).
    const char *halfLife;      // "14 Tage 6 Stunden"
    const char *parentMass;    // nuclear mass of the nuclide, "31,9656786 u"
    const char *daughterMass;  // nuclear mass of the daughter atom
};

// In the order of the radio buttons RadioButton5 .. RadioButton14.
extern const std::array<NuclideParameters, 10> Nuclides;

// The row whose radio button has the given number, or nullptr.
const NuclideParameters *nuclideForRadioButton(int radioButton);

// The row with the given id ("P-32"), or nullptr.
const NuclideParameters *nuclideById(const char *id);

} // namespace model
