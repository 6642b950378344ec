#pragma once

#include "nuclides.h"

namespace model {

// Model constants. Energies in MeV unless a name says otherwise.
constexpr double RestEnergy = 0.511;          // E0, electron rest energy
constexpr double RateScale = 200;             // intensity -> count rate
constexpr double TwoPiAlpha = 0.0458626665;   // 2*pi/137
constexpr double ERC2 = 2.07878e-24;          // (e*r*c)^2 in J^2/T^2, r = 0.03 m
constexpr double MC2Squared = 6.70142e-27;    // (m*c^2)^2 in J^2
constexpr double MC2Joule = 8.18622e-14;      // m*c^2 in J
constexpr double JoulePerMeV = 1.602e-13;
constexpr double FermiA = 1.002037;           // F correction: FermiA + FermiB*beta
constexpr double FermiB = 0.001427;

// The model numbers of the loaded nuclide: what the spectrum and the picture
// read. P-32 until another row is loaded.
struct LoadedNuclide {
    double EMax = 1.71;          // MeV
    double ZDaughter = 16;
    double Activity = 1.0;       // intensity factor k
    double FieldDivisor = 10000; // slider position / FieldDivisor = B in tesla
};

// Copies the four model numbers of a row into the state.
void LoadNuclideParameters(LoadedNuclide &s, const NuclideParameters &row);

// B = position / FieldDivisor, tesla.
double FluxDensity(const LoadedNuclide &s, int position);

// Momentum times c in MeV: sqrt(E^2 + 2*E*E0).
double Momentum(double E);

// beta = sqrt(1 - 1/gamma^2), gamma = E/E0 + 1.
double Beta(double E);

// x = Z' * 2*pi/137 / beta;  F = x / (1 - e^-x) * (1.002037 + 0.001427*beta).
double FermiFactor(const LoadedNuclide &s, double E);

// N(E) = (EMax - E)^2 * p(E) * (k * F(E) * (E + E0)). No cut-off at EMax:
// above it the square makes the intensity positive again.
double SpectralIntensity(const LoadedNuclide &s, double E);

// Kinetic energy (MeV) of electrons on a 3 cm circle at flux density B:
// Ek = (sqrt((e*r*c*B)^2 + (m*c^2)^2) - m*c^2) / (1.602e-13 J/MeV).
double DetectorEnergy(double B);

// Count rate at the counter for detector energy Ek:
// (EMax - Ek)^2 * p(Ek) * (k * F(Ek) * RateScale * (Ek + E0)).
double CountRateAt(const LoadedNuclide &s, double Ek);

// Round to nearest, ties to even, as every real-to-integer conversion of the
// program does (never std::round, which sends ties away from zero).
long roundEven(double v);

} // namespace model
