#include "realapparatus.h"

#include "draws.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace model {

namespace {

// Katz–Penfold: ln R = ln 412 + (1.265 − 0.0954·ln E)·ln E up to 2.5 MeV.
constexpr double RangeA = 412, RangeB = 1.265, RangeC = 0.0954;
constexpr double RangeLinearFrom = 2.5, RangeSlope = 530, RangeOffset = 106;

// The energy at which the range equals d, for d up to R(2.5 MeV): the
// smaller root of 0.0954·u² − 1.265·u + ln(d/412) = 0, u = ln E (the branch
// on which R rises with E).
double energyOfRange(double d)
{
    const double disc = RangeB * RangeB - 4 * RangeC * std::log(d / RangeA);
    const double u = (RangeB - std::sqrt(disc)) / (2 * RangeC);
    return std::exp(u);
}

// 8-point Gauss–Legendre nodes and weights on [−1, 1] (positive half).
constexpr std::array<double, 4> GaussNodes = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                              0.9602898564975363};
constexpr std::array<double, 4> GaussWeights = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                                0.1012285362903763};
constexpr int PanelsPerPiece = 2;

template <typename F>
double gaussLegendre(F f, double a, double b)
{
    double sum = 0;
    const double h = (b - a) / PanelsPerPiece;
    for (int k = 0; k < PanelsPerPiece; ++k) {
        const double mid = a + (k + 0.5) * h, half = h / 2;
        for (std::size_t i = 0; i < GaussNodes.size(); ++i)
            sum += GaussWeights[i] * half * (f(mid - half * GaussNodes[i]) + f(mid + half * GaussNodes[i]));
    }
    return sum;
}

} // namespace

double KineticEnergy(double momentum)
{
    if (!(momentum > 0))
        return 0;
    return momentum * momentum / (std::sqrt(momentum * momentum + RestEnergy * RestEnergy) + RestEnergy);
}

double SpectrumRateAt(const LoadedNuclide &s, double Ek)
{
    return Ek > 0 && Ek < s.EMax ? CountRateAt(s, Ek) : 0;
}

double MomentumWindow(double x, double width)
{
    const double d = std::fabs(x - 1);
    return d < width ? (1 - d / width) / width : 0;
}

bool WindowReachesSpectrum(const LoadedNuclide &s, double Ek, double width)
{
    return (1 - width) * Momentum(Ek) < Momentum(s.EMax);
}

double ElectronRange(double E)
{
    if (!(E > 0))
        return 0;
    if (E > RangeLinearFrom)
        return RangeSlope * E - RangeOffset;
    const double u = std::log(E);
    return RangeA * std::exp((RangeB - RangeC * u) * u);
}

double WindowTransmission(double E, double thickness)
{
    if (!(thickness > 0))
        return 1;
    const double range = ElectronRange(E);
    return thickness < range ? 1 - thickness / range : 0;
}

double WindowedCountRate(const LoadedNuclide &s, double Ek, double width, double thickness)
{
    const double p = Momentum(Ek);
    if (!(p > 0) || !(width > 0))
        return 0;
    const auto integrand = [&](double x) {
        const double E = KineticEnergy(x * p);
        return MomentumWindow(x, width) * WindowTransmission(E, thickness) * SpectrumRateAt(s, E);
    };
    // Where the integrand bends: the window's ends and apex, the endpoint,
    // and the energy from which the end window passes electrons.
    std::array<double, 5> cuts = {1 - width, 1, 1 + width, Momentum(s.EMax) / p, 1 - width};
    if (thickness > 0 && thickness < ElectronRange(RangeLinearFrom))
        cuts[4] = Momentum(energyOfRange(thickness)) / p;
    std::sort(cuts.begin(), cuts.end());
    double sum = 0;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double a = std::clamp(cuts[i], 1 - width, 1 + width), b = std::clamp(cuts[i + 1], 1 - width, 1 + width);
        if (b > a)
            sum += gaussLegendre(integrand, a, b);
    }
    return sum;
}

double DeadTimeRate(double n, double deadTime)
{
    if (!(n > 0))
        return 0;
    return n / (1 + n * deadTime);
}

int CountRealPulses(PulseEngine &engine, double rate)
{
    const double mean = rate / TicksPerSecond;
    if (!(mean > 0))
        return 0;
    return poisson(engine, mean);
}

} // namespace model
