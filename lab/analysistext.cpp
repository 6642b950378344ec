#include "analysistext.h"

#include "numbertext.h"
#include "texts.h"

#include <algorithm>
#include <cmath>

namespace lab {

namespace {

std::string number(double v, int decimals, char decimal)
{
    return fixedText(v, decimals, std::string(1, decimal));
}

} // namespace

const char *const KurieHeading = BETA_TEXT("lab", "K in 1/(MeV·√s)");
const char *const KurieSigmaHeading = BETA_TEXT("lab", "ΔK in 1/(MeV·√s)");

std::string formatWithUncertainty(double value, double sigma, char decimal)
{
    if (!std::isfinite(value))
        return "–";
    if (!std::isfinite(sigma) || sigma <= 0)
        return generalText(value, 4, std::string(1, decimal));
    // Decimals that leave two significant digits of sigma, after its rounding
    // (0.0996 becomes 0.10, not 0.100).
    int decimals = 1 - int(std::floor(std::log10(sigma)));
    if (std::nearbyint(sigma * std::pow(10.0, decimals)) >= 100)
        --decimals;
    decimals = std::min(decimals, 15);
    double v = value, sd = sigma;
    if (decimals < 0) {
        // Digits left of the point: round to tens, hundreds, ... by hand.
        const double scale = std::pow(10.0, -decimals);
        v = std::nearbyint(value / scale) * scale;
        sd = std::nearbyint(sigma / scale) * scale;
        decimals = 0;
    }
    if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals))
        v = 0;   // no "-0,00"
    return number(v, decimals, decimal) + " ± " + number(sd, decimals, decimal);
}

std::string formatEMax(const LineFit &fit, char decimal)
{
    switch (fit.status) {
    case FitStatus::Ok: return "Emax = " + formatWithUncertainty(fit.eMax, fit.sigmaEMax, decimal) + " MeV";
    case FitStatus::TooFewPoints: return BETA_TEXT("lab", "Emax: keine Anpassung (weniger als zwei verwendbare Messpunkte im Bereich)");
    case FitStatus::SameEnergy: return BETA_TEXT("lab", "Emax: keine Anpassung (alle Messpunkte bei derselben Energie)");
    case FitStatus::NotFalling: return BETA_TEXT("lab", "Emax: keine Anpassung (die Gerade fällt nicht zur Achse ab)");
    case FitStatus::NotFinite: return BETA_TEXT("lab", "Emax: keine Anpassung (ungültige Werte)");
    }
    return "";
}

std::string formatChi2(const LineFit &fit, char decimal, std::string_view dof)
{
    const std::string f(dof);
    if (!fit.ok() || fit.ndf <= 0)
        return "χ²/" + f + ": –";
    return "χ²/" + f + " = " + number(fit.chi2PerNdf, 2, decimal) + " (" + f + " = " + std::to_string(fit.ndf) + ")";
}

} // namespace lab
