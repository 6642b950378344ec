#pragma once

#include "counter.h"
#include "spectrum.h"

#include <string>
#include <vector>

namespace model {

// One finished measurement as the counter and the clock showed it.
struct SeriesRow {
    int number = 0;
    std::string nuclide;   // "P-32"
    int position = 0;      // slider position
    double tesla = 0;      // flux density
    double energy = 0;     // detector energy Ek, MeV
    double seconds = 0;    // measuring time
    long counts = 0;       // final counter value N
    bool background = false;  // a background-only measurement (Nullrate)
    Counter counter = Counter::Ideal;  // the counter it was measured with

    // Count rate N/t and its error ΔN/t, 1/s: the ideal counter's own
    // scatter √Var(N)/t (counter.h, about √(N/2)/t); Poisson's √N/t for the
    // real counter and for a background row.
    double rate() const;
    double uncertainty() const;

    bool operator==(const SeriesRow &) const = default;
};

// The background rate estimated from the background rows: their counts over
// their time, b = sum N0 / sum t0, with sigma_b = sqrt(sum N0) / sum t0.
struct BackgroundEstimate {
    bool measured = false;  // any background row at all
    double rate = 0;        // 1/s
    double sigma = 0;       // 1/s
};
BackgroundEstimate estimateBackground(const std::vector<SeriesRow> &rows);

// Net rate of a row, N/t − b, and its error √(Var(N − b·t) + b·t + (σ_b·t)²)/t:
// the counter's scatter of the source's share, Poisson's of the background's,
// and the background estimate's. For the real counter the first two are
// Poisson's of the whole count, √(N + (σ_b·t)²)/t.
double netRate(const SeriesRow &row, const BackgroundEstimate &b);
double netUncertainty(const SeriesRow &row, const BackgroundEstimate &b);

// The measurements of one run of the program, numbered from 1.
class MeasurementSeries {
public:
    const std::vector<SeriesRow> &rows() const { return rows_; }
    // Adds a row and gives it the next number.
    const SeriesRow &add(SeriesRow row);
    void clear() { rows_.clear(); }

private:
    std::vector<SeriesRow> rows_;
};

// The rate the counter shows on average, per second, for electrons of energy
// Ek reaching the tube (counter.h): min(80, (R + 1)/10), R = round(CountRateAt(Ek)).
double ExpectedDisplayedRate(const LoadedNuclide &s, double Ek);

} // namespace model
