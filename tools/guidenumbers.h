#pragma once

// The numbers the teachers' guides quote about the program, computed by the
// program's own code (model/, lab/): the spectrum's shape, the counter's
// scatter, the Q values of the data page, the real apparatus's windows, and
// the Emax a class gets over many runs. `guide_numbers` prints them; the test
// tst_guides checks that both guides quote them as computed. Plain C++.

#include <string>
#include <vector>

namespace guide {

// A class's measurement: the lesson tools' automatic scan as it is offered
// (lab::DefaultScanPlan: positions 100 to 3000 in steps of 100, 10 s per
// point), run fast, on a fresh experiment per run. A background measured
// first (backgroundSeconds > 0) switches the background on, at 0.5/s in the
// ideal apparatus (the tools' default) and at a real tube's 0.3/s in the real
// one, and its rate is subtracted; with 0 none is measured (in the real
// apparatus its pulses are then counted in every point all the same).
struct ClassRun {
    std::string nuclide = "P-32";
    bool real = false;          // the real apparatus with its defaults
    int backgroundSeconds = 0;  // length of the background measurement, s
    int step = 100;             // scan step, slider positions (from = step)
};

// Emax of the Kurie fit over its default range, over runs seeded 1..runs.
struct EmaxSpread {
    double mean = 0;    // MeV
    double spread = 0;  // standard deviation between runs, MeV
    double stated = 0;  // mean of the fit's own ±, MeV
    int fitted = 0;     // runs whose fit succeeded
};
EmaxSpread emaxOverRuns(const ClassRun &run, int runs);

// Emax read without a Kurie plot: the energy of the first point above the
// spectrum's peak whose net rate is no more than two error bars above zero
// (the rate "has fallen to the background"), ideal apparatus, background
// on and measured for backgroundSeconds, over runs seeded 1..runs.
struct Reading {
    double mean = 0, spread = 0;  // MeV
};
Reading backgroundReadingOverRuns(const std::string &nuclide, int backgroundSeconds, int runs);

// Q of the β⁻ decay from the data page's numbers: Q = (m_K − m_K' − m_e)·c²
// with the nuclear masses of parent and daughter and 1 u = 931.4940954 MeV/c².
double qValueFromDataPage(const std::string &nuclide);

// The spectrum at its low end against its peak: N(E → 0)/max N, N of
// model/spectrum.h (the Fermi factor keeps it finite).
double lowEndShare(const std::string &nuclide);

// The displayed count N of one measurement at the nuclide's spectrum peak
// (the default scan's point with the highest rate), t seconds: the mean and
// the standard deviation over repeated Starts on one experiment (seed 1),
// and the counter's formula √Var(N) (model/counter.h).
struct PeakScatter {
    int position = 0;
    double meanCount = 0, measuredSd = 0, formulaSd = 0;
};
PeakScatter peakScatter(const std::string &nuclide, int seconds, int repeats);

// The net rate's error as the program gives it against Poisson's
// √(N + (σ_b·t)²)/t, their ratio, for a point of the ideal counter at the
// expected count of the given position, t seconds, background b measured for
// t0 seconds at its expected count.
double poissonOverProgramError(const std::string &nuclide, int position, double seconds, double background,
                               double backgroundSeconds);

// The scan step in energy near the endpoint: Ek at the last two positions of
// the default scan that the tube reaches.
struct LastPoints {
    double below = 0, above = 0;  // MeV: the last reached point, the next one
};
LastPoints lastScanPoints(const std::string &nuclide);

// One number as the guides quote it: its value rounded to `decimals`, with
// the decimal sign of each guide.
struct Number {
    std::string key;      // "class.P-32.mean"
    double value = 0;
    int decimals = 0;
    std::string meaning;  // one line, English
    std::string text(char decimal) const;  // "1,710" or "1.710"
};

// Every number the guides quote, with `runs` runs for each spread.
constexpr int GuideRuns = 100;
std::vector<Number> guideNumbers(int runs = GuideRuns);

} // namespace guide
