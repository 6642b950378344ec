#include "spectrum.h"

#include <cmath>

namespace model {

void LoadNuclideParameters(LoadedNuclide &s, const NuclideParameters &row)
{
    s.EMax = row.EMax;
    s.ZDaughter = row.ZDaughter;
    s.Activity = row.Activity;
    s.FieldDivisor = row.FieldDivisor;
}

double FluxDensity(const LoadedNuclide &s, int position)
{
    return position / s.FieldDivisor;
}

double Momentum(double E)
{
    return std::sqrt(E * E + 2 * E * RestEnergy);
}

double Beta(double E)
{
    const double gamma = E / RestEnergy + 1;
    return std::sqrt(1 - 1 / (gamma * gamma));
}

double FermiFactor(const LoadedNuclide &s, double E)
{
    const double beta = Beta(E);
    const double x = s.ZDaughter * TwoPiAlpha / beta;
    return x / (1 - std::exp(-x)) * (FermiA + FermiB * beta);
}

double SpectralIntensity(const LoadedNuclide &s, double E)
{
    const double F = FermiFactor(s, E);
    const double d = s.EMax - E;
    return d * d * Momentum(E) * (s.Activity * F * (E + RestEnergy));
}

double DetectorEnergy(double B)
{
    const double joule = std::sqrt(ERC2 * B * B + MC2Squared) - MC2Joule;
    return joule / JoulePerMeV;
}

double CountRateAt(const LoadedNuclide &s, double Ek)
{
    const double F = FermiFactor(s, Ek);
    const double d = s.EMax - Ek;
    return d * d * Momentum(Ek) * (s.Activity * F * RateScale * (Ek + RestEnergy));
}

long roundEven(double v)
{
    // std::lrint follows the current rounding mode; the program never changes
    // it from the default round-to-nearest-even.
    return std::lrint(v);
}

} // namespace model
