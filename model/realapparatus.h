#pragma once

// The real apparatus: what a real spectrometer and counter tube do that the
// ideal one (spectrum.h, counter.h) does not. Energies in MeV, momenta as
// p·c in MeV, mass thicknesses in mg/cm², times in s, rates in 1/s unless a
// name says otherwise.
//
// Rates. The ideal counter shows on average (R + 1)/10 per second for the
// model's rate R = CountRateAt(Ek) (counter.h). The real tube counts
//     n = (A/A0) · c · ∫ W(x) · T(E(x·p)) · S(E(x·p)) dx      [1/s]
// electrons per second, with c = 10·16/2/800 = 0.1/s per unit of R (the
// ideal counter's slope, so that without window, end window and dead time
// the real rate is the ideal one less its offset of 0.1/s), A the source's
// activity and A0 its default (lab/apparatus.h), W the momentum window,
// T the end window's transmission and S the spectrum cut to 0 < E < Emax.
// The tube then loses pulses to its dead time, and a tick counts a Poisson
// number of them.

#include "counter.h"
#include "spectrum.h"

namespace model {

// The rate the real tube counts per unit of the model's rate R: the ideal
// counter's slope TicksPerSecond · TrialsPerTick/2 / TrialRange = 0.1/s.
constexpr double RealRatePerModelRate = TicksPerSecond * TrialsPerTick / 2.0 / TrialRange;

// Kinetic energy of an electron of momentum p·c, the inverse of Momentum():
// E = √(p² + E0²) − E0 = p² / (√(p² + E0²) + E0)   (the second form keeps
// small momenta exact). 0 for p ≤ 0.
double KineticEnergy(double momentum);

// The spectrum as the real source emits it: CountRateAt(Ek) for
// 0 < Ek < Emax, else 0 (CountRateAt itself rises again above Emax).
double SpectrumRateAt(const LoadedNuclide &s, double Ek);

// ---------------------------------------------------------------------------
// The momentum window.
//
// The paths run a quarter circle of radius r = 3 cm from the source to the
// tube's mouth (picture/trajectories.h: source at (140, 500), mouth at
// (500, 140), 12000 pixels per metre). A path of radius ρ = r·(1 + δ) that
// leaves the source at an angle α (rad) to the reference path's direction
// crosses the plane of the mouth at the height
//     h = r·(1 + δ − α)          (to first order in δ and α),
// since at X = r from the source Y = −ρ·sin α + √(ρ² − (r − ρ·cos α)²).
// (A shift of the source along its line moves h only in second order.) The
// mouth, an opening of width s, takes |h − r| ≤ s/2, i.e. |δ − α| ≤ s/(2r);
// the source's slit, a collimator, lets directions |α| ≤ s/(2r) through,
// uniformly (taken to match the mouth; another collimation changes the
// window's shape, not its normalisation). For a given δ the share of
// electrons that reach the counter is the overlap of these two rectangles
// of width s/r, their convolution: a triangle in
// δ = x − 1, x = p'/p = ρ/r, with
//     W(x) = (1 − |x − 1|/w) / w   for |x − 1| < w,  else 0,
//     w = s/r  = its full width at half maximum Δp/p,
// normalised so that ∫W(x)dx = 1. Where the spectrum is straight across the
// window the real rate is the ideal one at p; the window's effect is of
// second order, (w²/12)·f''/f relative for a spectrum f(x) (the triangle's
// variance is w²/6). In second order the paths' curvature and the source's
// width shift the window by about w²/2 towards higher x (traced along
// exact circles: 0.46·w²), which lowers the rate at the endpoint by about
// 2·w relative (P-32, Kr-85); the triangle leaves that out.
// Default Δp/p = 5 %: s = 1.5 mm at r = 30 mm (lab/apparatus.h).
double MomentumWindow(double x, double width);

// Whether any electron of the spectrum reaches the tube at the momentum p of
// detector energy Ek: the window reaches below the endpoint's momentum,
// (1 − w)·p < p(Emax). (The low end never stops it: the spectrum runs down
// to 0.)
bool WindowReachesSpectrum(const LoadedNuclide &s, double Ek, double width);

// ---------------------------------------------------------------------------
// The counter's end window (mica, default 2 mg/cm², lab/apparatus.h).
//
// Range of electrons of kinetic energy E (MeV), mg/cm² (Katz and Penfold,
// "Range-energy relations for electrons and the determination of beta-ray
// end-point energies by absorption", Rev. Mod. Phys. 24 (1952) 28):
//     R(E) = 412 · E^(1.265 − 0.0954·ln E)   for E ≤ 2.5 MeV,
//     R(E) = 530 · E − 106                   for E > 2.5 MeV.
// It is the extrapolated (practical) range, nearly independent of the
// absorber for light elements such as mica, and fitted from 0.01 MeV up;
// below that the first form is used as it stands (it falls to 0 with E).
double ElectronRange(double E);

// Transmission of electrons of energy E through a layer of d mg/cm²: the
// transmission curve of monoenergetic electrons taken as the straight line
// that defines the extrapolated range, falling from 1 at d = 0 to 0 at
// d = R(E) (G. F. Knoll, Radiation Detection and Measurement, 4th ed. 2010,
// ch. 2, the section on electron range and transmission curves):
//     T(E) = 1 − d/R(E)   for d < R(E),   T(E) = 0   for d ≥ R(E).
// Measured curves run a little above the line at small d/R (a shoulder), so
// thin layers pass a little more than this. With d = 2 mg/cm²: T = 0 below
// 34.7 keV, so for the whole H-3 spectrum (Emax 18.6 keV, R = 0.59 mg/cm²);
// T(50 keV) = 1 − 2/3.956 = 0.494; T > 0.98 above 0.5 MeV (R = 164 mg/cm²).
// d = 0: no window, T = 1.
double WindowTransmission(double E, double thickness);

// The count rate at the tube in units of the model's rate R (as
// CountRateAt), for detector energy Ek, window width w and end window d:
//     ∫ W(x) · T(E(x·p)) · S(E(x·p)) dx,   p = Momentum(Ek),
// integrated by 8-point Gauss–Legendre on two panels between the points
// where the integrand bends (the window's ends and apex, the endpoint,
// where the end window starts to pass electrons); against a sum over two
// million points it agrees to 1e-11 relative.
double WindowedCountRate(const LoadedNuclide &s, double Ek, double width, double thickness);

// ---------------------------------------------------------------------------
// The counter tube.
//
// Dead time, non-paralysable: after each counted pulse the tube is dead for
// τ, and electrons arriving then are lost. Of n per second it counts
//     m = n / (1 + n·τ)      [1/s]
// (Knoll, ch. 4, the section on dead time: the non-paralyzable model). At the
// default τ = 100 µs it loses 1 % at n = 100/s and 9 % at 1000/s. The
// ideal counter's ceiling of 80/s does not apply: the real tube's only
// limit is 1/τ.
double DeadTimeRate(double n, double deadTime);

// The pulses the tube counts in one 100 ms tick at a counted rate m: a
// Poisson number with mean m/TicksPerSecond, so that after N counts
// Var(N) = N. (A tube with dead time scatters a little less: the intervals
// between its counts have mean μ = τ + 1/n and variance σ² = 1/n², so
// Var(N) = σ²·t/μ³ = N/(1 + n·τ)² for long times t (the central limit
// theorem of renewal theory, e.g. D. R. Cox, Renewal Theory, 1962). The
// difference stays below 1 % for n·τ < 0.005, i.e. n < 50/s at 100 µs; the
// program draws Poisson's and the error bars take √N.) None for m ≤ 0,
// without drawing.
int CountRealPulses(PulseEngine &engine, double rate);

} // namespace model
