#pragma once

#include "spectrum.h"

#include <random>

namespace model {

// The counter tube. Every 100 ms tick runs sixteen trials; each draws u
// uniformly from 0..799 and fires when R >= u, where R is the count rate
// fixed at Start, rounded (ties to even) to an integer. A trial therefore
// fires with probability min(1, (R + 1)/800), even R = 0 with 1/800. The
// counter shows half the fired trials, rounded ties to even.
constexpr int TrialsPerTick = 16;
constexpr int TrialRange = 800;
constexpr int TicksPerSecond = 10;

// The pulse trials draw from this engine; seed it to fix the results.
using PulseEngine = std::mt19937;

// R: the count rate as the trials take it, rounded and clamped to int.
int TrialRate(double countRate);

// Fired trials of one tick (0..16).
int CountPulses(PulseEngine &engine, int rate);

// The counter's value for a number of fired trials: round(pulses / 2).
long DisplayedCount(long pulses);

// Mean displayed counts per second for trial rate R:
// TicksPerSecond * TrialsPerTick / 2 * min(1, (R + 1)/800) = min(80, (R + 1)/10).
double ExpectedDisplayedRate(int rate);

// The scatter of a displayed count N after t seconds of a measurement with
// the source (counts², seconds in s). In t seconds the counter runs
// n = 160·t trials, each firing with probability q, and shows N = round(S/2)
// of the S fired ones. S is binomial, so
//     Var(N) = Var(S)/4 + 1/8 = (N/2)·(1 − q) + 1/8,   q = N/(80·t),
// where 1/8 is the rounding of half an odd S. This is not Poisson's N: at
// low rates about N/2, at the spectrum's peak (q ≈ 0.5) about N/4, near the
// ceiling of 80/s almost nothing. (lab/analysis.h checks it against the
// counter: 1000 times 10 s at R = 400 gave Var(N) = 99.8, the formula 100.1.)
double DisplayedCountVariance(double counts, double seconds);

// Which counter counted a measurement: this ideal one, or the real tube of
// the real apparatus (realapparatus.h: Poisson pulses after its dead time, so
// Var(N) = N, no offset and no ceiling).
enum class Counter { Ideal, Real };

} // namespace model
