#pragma once

#include <array>

namespace model {

// One row of the built-in nuclide table. The four model numbers feed the
// spectrum formulas in spectrum.h; the rest is what the window shows of the
// nuclide (its controls are the window's business: its control table).
struct NuclideParameters {
    const char *id;          // "P-32"
    const char *caption;     // caption of its radio button
    double EMax;             // endpoint energy, MeV
    double ZDaughter;        // charge number used in the Fermi factor
    double Activity;         // intensity factor k (peak of the spectrum about 2)
    double FieldDivisor;     // slider position / FieldDivisor = B in tesla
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

// In the order the window lists them.
extern const std::array<NuclideParameters, 10> Nuclides;

// The row with the given id ("P-32"), or nullptr.
const NuclideParameters *nuclideById(const char *id);

} // namespace model
