#include "nuclides.h"

#include "texts.h"

#include <cstring>

namespace model {

const std::array<NuclideParameters, 10> Nuclides = {{
    {"H-3", BETA_TEXT("Nuclide", "Tritium (H-3)"), 0.0186, 2, 183976, 100000, 10, 100, "H", 3, 1,
     BETA_TEXT("Nuclide", "12 Jahre 120 Tage"), "3,01550069 u", "3,01493214 u"},
    {"C-14", BETA_TEXT("Nuclide", "Kohlenstoff (C-14)"), 0.156, 7, 826, 50000, 10, 100, "C", 14, 6,
     BETA_TEXT("Nuclide", "5730 Jahre"), "13,99995052 u", "13,99923393 u"},
    {"P-32", BETA_TEXT("Nuclide", "Phosphor (P-32)"), 1.71, 16, 1.0, 10000, 1, 10, "P", 32, 15,
     BETA_TEXT("Nuclide", "14 Tage 6 Stunden"), "31,9656786 u", "31,96329447 u"},
    {"Kr-85", BETA_TEXT("Nuclide", "Krypton (Kr-85)"), 0.687, 37, 8.7, 10000, 1, 10, "Kr", 85, 36,
     BETA_TEXT("Nuclide", "10 Jahre 264 Tage"), "84,89277842 u", "84,89149264 u"},
    {"Ar-42", BETA_TEXT("Nuclide", "Argon (Ar-42)"), 0.599, 19, 19.4, 10000, 1, 10, "Ar", 42, 18,
     BETA_TEXT("Nuclide", "32 Jahre 328 Tage"), "41,95317127 u", "41,95197975 u"},
    {"Ar-41", BETA_TEXT("Nuclide", "Argon (Ar-41)"), 1.198, 19, 2.82, 10000, 1, 10, "Ar", 41, 18,
     BETA_TEXT("Nuclide", "1 Stunde 49,7 Min."), "40,95462614 u", "40,95140282 u"},
    {"I-131", BETA_TEXT("Nuclide", "Jod (I-131)"), 0.6063, 54, 8.24, 10000, 1, 10, "I", 131, 53,
     BETA_TEXT("Nuclide", "8 Tage 36 Minuten"), "130,87705027 u", "130,87545928 u"},
    {"Cs-137", BETA_TEXT("Nuclide", "Cäsium (Cs-137)"), 0.511, 56, 11.4, 10000, 1, 10, "Cs", 137, 55,
     BETA_TEXT("Nuclide", "30 Jahre 29 Tage"), "136,87691822 u", "136,87510716 u"},
    {"Y-90", BETA_TEXT("Nuclide", "Yttrium (Y-90)"), 2.28, 40, 0.247, 10000, 1, 10, "Y", 90, 39,
     BETA_TEXT("Nuclide", "2 Tage 16,1 Stunden"), "89,88575723 u", "89,88276118 u"},
    // The daughter is Bi-210 (Z′ = 83). At these energies x ≫ 1 and F grows
    // as Z′, so k = 7020·82/83 = 6935.4217 (factor 0.987952) keeps the peak of
    // the spectrum at 1.98673, where it was with Z′ = 82 and k = 7020
    // (tst_model computes both).
    {"Pb-210", BETA_TEXT("Nuclide", "Blei (Pb-210)"), 0.017, 83, 6935.4217, 100000, 10, 100, "Pb", 210, 82,
     BETA_TEXT("Nuclide", "22 Jahre"), "209,93920497 u", "209,93858822 u"},
}};

const NuclideParameters *nuclideById(const char *id)
{
    for (const auto &n : Nuclides)
        if (std::strcmp(n.id, id) == 0)
            return &n;
    return nullptr;
}

} // namespace model
