#pragma once

// The analysis page ("Auswertung"): the Kurie plot of a measurement series
// and the straight-line fit of the endpoint energy Emax. Plain C++, no Qt.
//
// The model's spectrum is N(E) = k·F(E)·(E + E0)·p(E)·(Emax − E)², with
// p(E) = √(E² + 2·E·E0) in MeV, E0 = 0.511 MeV and F the Fermi factor. So
// the Kurie variable
//     K(E) = √(r / D(E)),  D(E) = p(E)·(E + E0)·F(E)  [MeV²],
// with r the count rate in 1/s, is the straight line √(c·k)·(Emax − E)
// (c = 20/s: the counter shows 0.1/s per unit of the model rate 200·N(E)).
// K is in 1/(MeV·√s); it crosses zero at Emax.
//
// The counter (model/counter.h) does not show a rate proportional to the
// model: it shows r = min(80, (R + 1)/10) per second, R = round(200·N(E)).
// The +1 is an offset of 0.1/s that bends the line up near Emax; above
// 72/s the counter nears its ceiling of 80/s and its scatter collapses.
// The offset is subtracted before the root; points near the ceiling are left
// out.
//
// Counting statistics of this counter. In t seconds it runs n = 160·t
// trials, each firing with probability q = min(1, (R + 1)/800), and shows
// N = round(S/2) of the S fired ones. S is binomial, so
//     Var(N) = Var(S)/4 + 1/8 = (N/2)·(1 − q) + 1/8,   q = N/(80·t),
// where 1/8 is the rounding of half an odd S (±½, half of the time). This is
// not √N: at the spectrum's peak (q ≈ 0.5) Var(N) ≈ N/4, a quarter of
// Poisson's. With r' = N/t − 0.1 (offset removed) and K = √(r'/D):
//     σ(K) = K·σ(N) / (2·(N − 0.1·t)).
// For N ≫ 1 this hardly depends on N itself (the root stabilises the
// variance), so weights from the measured N do not bias the fit. Measured
// with the counter, 1000 times 10 s at R = 400: mean N = 401, Var(N) = 99.8,
// where the formula says 100.1 and Poisson 401. The root itself is biased
// low by Var(N)/(8·N²) relative; over the default range that moves Emax by
// about −0.07 σ in scans of 48 points of 10 s, −0.2 σ in scans of 150.
//
// Rows of the real apparatus (model/realapparatus.h, row.counter Real) are
// taken as they are: the real tube has no offset and no ceiling, so
// N' = N − b·t and nothing counts as saturated; its counts are Poisson's,
//     Var(N) = N,   σ(K) = K·√(N + (σ_b·t)²) / (2·N'),
// and N = 0 gives the 90 % limit s = ln 10 = 2.30 counts (CLs with Poisson
// counts: e^(−s) = 0.1). A real row counts as reached wherever it was
// measured (its tube counts there, the background at least). What the real
// apparatus does to the spectrum itself (the momentum window's smoothing
// near Emax, the end window, the dead time) stays in the data: for P-32
// with the default apparatus, 300 s of background and a scan in steps of 50
// at 10 s, Emax comes out about 0.005 MeV high on average, half of one
// scan's σ(Emax) (1.715 MeV over 100 seeds: build/guide_numbers; the bound
// is tested over 60 seeds in tests/tst_apparatus.cpp).

#include "linefit.h"
#include "series.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lab {

// Why a row does or does not enter the fit.
enum class PointStatus {
    Usable,
    OtherNuclide,   // row of another nuclide than the one analysed
    NotReached,     // the tube is not reached at that slider position
    NoTime,         // measuring time ≤ 0
    NotFinite,      // energy, time or count is NaN or infinite
    ZeroCounts,     // N = 0: only an upper limit (kUpper)
    AtOffset,       // N/t ≤ 0.1/s: nothing left above the counter's offset
    Saturated,      // N/t ≥ 72/s: the counter is near its ceiling of 80/s
    Background,     // a background-only row (Nullrate), subtracted from the others
};

// One row as a point of the Kurie plot.
struct KuriePoint {
    double energy = 0;        // Ek, MeV
    double rate = 0;          // N/t, 1/s
    double k = 0;             // K, 1/(MeV·√s); 0 when not usable
    double sigmaK = 0;        // σ(K), same unit; 0 when not usable
    double kUpper = 0;        // ZeroCounts: 90 % upper limit of K (CLs); else 0
    double denominator = 0;   // D(E) = p·(E + E0)·F, MeV²
    double seconds = 0;       // t, s
    model::Counter counter = model::Counter::Ideal;  // the counter of its row
    PointStatus status = PointStatus::NotFinite;
    bool usable() const { return status == PointStatus::Usable; }
};

// The counter's numbers the linearisation uses, from model/counter.h.
double counterOffsetRate();      // 0.1/s: shown with no electrons at all
double counterOffsetRate(model::Counter counter);  // the same; 0 for the real counter
double counterCeilingRate();     // 80/s: every trial fires
double saturationRate();         // 72/s: from here a point counts as saturated

// Var(N) of a displayed count N after t seconds (see the header comment).
double countVariance(double counts, double seconds);

// The Kurie point of one measured value. nuclide as in model::Nuclides
// ("P-32"); an unknown id gives NotFinite. Counts are a double so that
// noise-free model values can be fed in. With a measured background rate b
// (sigma_b) it is subtracted like the offset, N' = N - (0.1/s + b)·t, and
// its scatter adds to the count's: Var = Var(N - b·t) + b·t + (sigma_b·t)².
// The counter says which counter counted (model/counter.h).
KuriePoint kuriePoint(std::string_view nuclide, double energy, double seconds, double counts,
                      bool reached = true, const model::BackgroundEstimate &background = {},
                      model::Counter counter = model::Counter::Ideal);

// The Kurie point of a row, in the row's own nuclide (for the export of
// K and σ(K) next to each row). The tube counts as reached unless the row's
// slider position (> 0) says otherwise for a row of the ideal counter.
// Background rows are Background.
KuriePoint kuriePoint(const model::SeriesRow &row, const model::BackgroundEstimate &background = {});

// One point per row, in row order; rows of other nuclides are OtherNuclide.
// The background rows' rate, when there are any, is subtracted from the others.
std::vector<KuriePoint> kuriePoints(const std::vector<model::SeriesRow> &rows, std::string_view nuclide);

// K and σ(K) of a row as text for the export ("4,3187", "0,16795": six
// significant digits), empty when the row is not usable.
struct KurieCells {
    std::string k, sigmaK;
};
KurieCells kurieCells(const model::SeriesRow &row, char decimal = ',', const model::BackgroundEstimate &background = {});

// An energy interval, MeV: a usable point with lo ≤ E ≤ hi enters the fit.
struct FitRange {
    double lo = 0, hi = 0;
    bool operator==(const FitRange &) const = default;
};

// Fits the usable points within the range.
LineFit fitKurie(const std::vector<KuriePoint> &points, FitRange range);

// The range the page starts with. It starts at the first point above the
// spectrum's maximum (the highest rate averaged over three neighbours on
// each side; the single highest point would drop whichever neighbour
// counted high and leave the low ones to tilt the line) and ends at the last point where the rate above
// the offset is still at least 1/s and 10 counts, so that neither the offset
// nor the low-count bias of the root can bend the line. That end is judged
// from a first line through the points with at least four times as much,
// not from each point's own count, which would favour points that happened
// to count high. Its ends lie on points; {0, 0} without usable points.
FitRange defaultFitRange(const std::vector<KuriePoint> &points);

enum class RangeEnd { Lower, Upper };

// Moves one end of the range by steps usable points (+1: the next one up in
// energy, −1: the next one down), never past the other end nor the last
// point. An end between points first lands on the neighbour in the
// direction of the step.
FitRange stepRangeEnd(const std::vector<KuriePoint> &points, FitRange range, RangeEnd end, int steps);

// The energy of the usable point nearest to energy (for a boundary dropped
// by the mouse); energy itself when there is none.
double snapToPoint(const std::vector<KuriePoint> &points, double energy);

// Sets one end, snapped to a point, keeping lo ≤ hi.
FitRange setRangeEnd(const std::vector<KuriePoint> &points, FitRange range, RangeEnd end, double energy);

// Everything the page shows for one nuclide.
struct Analysis {
    std::vector<KuriePoint> points;   // one per row, in row order
    FitRange range;
    LineFit fit;
};

// With no range given, the default range.
Analysis analyse(const std::vector<model::SeriesRow> &rows, std::string_view nuclide);
Analysis analyse(const std::vector<model::SeriesRow> &rows, std::string_view nuclide, FitRange range);

// What the model says for one nuclide at one slider position or energy.
struct ModelAt {
    double tesla = 0;
    double energy = 0;        // MeV
    double denominator = 0;   // p·(E + E0)·F, MeV²
    double countRate = 0;     // the rate the trials take R from
    bool reached = true;
};

// With
// energy given, the position (if > 0) only decides whether the tube is
// reached; without, the energy follows from the position. None for an
// unknown nuclide.
std::optional<ModelAt> modelAt(std::string_view nuclide, int position, std::optional<double> energy);

// The spectrum N(Ek) of a nuclide for the Info page's plot: (Ek in MeV,
// N in the model's relative units) at Ek = EMax·i/samples, i = 1..samples.
std::vector<std::pair<double, double>> spectrumCurve(const model::LoadedNuclide &nuclide, int samples = 400);

} // namespace lab
