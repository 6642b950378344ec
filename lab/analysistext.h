#pragma once

// The analysis's numbers and states as texts: locale independent, with the
// decimal separator given; German texts are marked for translation
// (model/texts.h) and translated by the window. Plain C++, no Qt.

#include "analysis.h"

#include <string>
#include <string_view>

namespace lab {

// Headings of the two export columns.
extern const char *const KurieHeading;       // "K in 1/(MeV·√s)"
extern const char *const KurieSigmaHeading;  // "ΔK in 1/(MeV·√s)"

// "1,712 ± 0,035": the uncertainty to two significant digits, the value to
// the same decimal place. Locale independent; decimal is the separator.
std::string formatWithUncertainty(double value, double sigma, char decimal = ',');

// "Emax = 1,712 ± 0,035 MeV", or why there is no fit (a text marked for
// translation, model/texts.h).
std::string formatEMax(const LineFit &fit, char decimal = ',');

// "χ²/f = 1,07 (f = 23)"; "χ²/f: –" without degrees of freedom. dof is the
// symbol of the degrees of freedom, as the language writes it.
std::string formatChi2(const LineFit &fit, char decimal = ',', std::string_view dof = "f");

} // namespace lab
