#include "analysis.h"

#include "counter.h"
#include "detector.h"
#include "experiment.h"
#include "nuclides.h"
#include "numbertext.h"
#include "spectrum.h"
#include "texts.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace lab {

namespace {

// Upper limit of the signal counts s above the offset's b counts when N = 0
// was shown, i.e. at most one trial fired (S ≤ 1, S about Poisson with mean
// 2·(s + b)). The limit asks how much rarer N = 0 is with the signal than
// with the offset alone (CLs, 90 %):
//     e^(−2s)·(1 + 2·(s + b)) / (1 + 2·b) = 0.1,
// so it stays above zero even where the offset alone would rarely show 0.
double zeroCountSignalLimit(double offsetCounts)
{
    const double b = offsetCounts;
    double lo = 0, hi = 50;
    for (int i = 0; i < 60; ++i) {
        const double s = (lo + hi) / 2;
        (std::exp(-2 * s) * (1 + 2 * (s + b)) / (1 + 2 * b) > 0.1 ? lo : hi) = s;
    }
    return (lo + hi) / 2;
}

// Poisson counts: N = 0 has probability e^(−s) for a signal of s counts, so
// the 90 % CLs limit is e^(−s) = 0.1 whatever the background.
const double RealZeroCountLimit = std::log(10.0);

// The default range keeps points whose expected rate above the offset is at
// least this, per second and in counts.
constexpr double TailRate = 1.0;
constexpr double TailCounts = 10.0;
// The first line that finds the tail uses points this many times stronger.
constexpr double StrongFactor = 4.0;
// Neighbours on each side averaged when looking for the spectrum's maximum.
constexpr long PeakWindow = 3;

bool finite(double v) { return std::isfinite(v); }

double signalCounts(const KuriePoint &p) { return (p.rate - counterOffsetRate(p.counter)) * p.seconds; }

std::vector<double> usableEnergies(const std::vector<KuriePoint> &points)
{
    std::vector<double> e;
    for (const auto &p : points)
        if (p.usable())
            e.push_back(p.energy);
    std::sort(e.begin(), e.end());
    e.erase(std::unique(e.begin(), e.end()), e.end());
    return e;
}

FitRange spanOf(const std::vector<const KuriePoint *> &points)
{
    if (points.empty())
        return {};
    FitRange r{points.front()->energy, points.front()->energy};
    for (const KuriePoint *p : points) {
        r.lo = std::min(r.lo, p->energy);
        r.hi = std::max(r.hi, p->energy);
    }
    return r;
}

LineFit fitOf(const std::vector<const KuriePoint *> &points)
{
    std::vector<XYS> xys;
    for (const KuriePoint *p : points)
        xys.push_back({p->energy, p->k, p->sigmaK});
    return fitLine(xys);
}

} // namespace

std::optional<ModelAt> modelAt(std::string_view nuclide, int position, std::optional<double> energy)
{
    const model::NuclideParameters *row = model::nuclideById(std::string(nuclide).c_str());
    if (!row)
        return std::nullopt;
    model::LoadedNuclide s;
    model::LoadNuclideParameters(s, *row);
    ModelAt m;
    if (position > 0) {
        m.tesla = model::FluxDensity(s, position);
        m.reached = picture::detectorCoveredAt(s, position);
    }
    m.energy = energy ? *energy : model::DetectorEnergy(m.tesla);
    if (std::isfinite(m.energy) && m.energy > 0) {
        const double E = m.energy;
        m.denominator = model::Momentum(E) * (E + model::RestEnergy) * model::FermiFactor(s, E);
        m.countRate = model::CountRateAt(s, E);
    }
    return m;
}

double counterOffsetRate() { return model::ExpectedDisplayedRate(0); }

double counterOffsetRate(model::Counter counter) { return counter == model::Counter::Real ? 0 : counterOffsetRate(); }

double counterCeilingRate() { return model::ExpectedDisplayedRate(model::TrialRange - 1); }

double saturationRate() { return 0.9 * counterCeilingRate(); }

double countVariance(double counts, double seconds)
{
    return model::DisplayedCountVariance(counts, seconds);
}

KuriePoint kuriePoint(std::string_view nuclide, double energy, double seconds, double counts, bool reached,
                      const model::BackgroundEstimate &background, model::Counter counter)
{
    KuriePoint p;
    p.energy = finite(energy) ? energy : 0;
    p.seconds = finite(seconds) ? seconds : 0;
    p.counter = counter;
    const bool real = counter == model::Counter::Real;
    const auto m = modelAt(nuclide, 0, p.energy);
    if (!m || !finite(energy) || !finite(seconds) || !finite(counts) || counts < 0)
        return p;
    if (!reached) {
        p.status = PointStatus::NotReached;
        return p;
    }
    if (seconds <= 0) {
        p.status = PointStatus::NoTime;
        return p;
    }
    p.rate = counts / seconds;
    if (!finite(m->denominator) || m->denominator <= 0 || !finite(p.rate))
        return p;
    p.denominator = m->denominator;
    const double offset = counterOffsetRate(counter);
    if (counts == 0) {
        p.status = PointStatus::ZeroCounts;
        p.kUpper = std::sqrt((real ? RealZeroCountLimit : zeroCountSignalLimit(offset * seconds)) / seconds / p.denominator);
        return p;
    }
    if (!real && p.rate >= saturationRate()) {
        p.status = PointStatus::Saturated;
        return p;
    }
    const double b = background.measured ? background.rate : 0;
    const double signal = counts - (offset + b) * seconds;
    if (signal <= 0) {
        p.status = PointStatus::AtOffset;
        return p;
    }
    const double sb = background.measured ? background.sigma * seconds : 0;
    const double variance = real ? counts + sb * sb
                                 : countVariance(std::max(counts - b * seconds, 0.0), seconds) + b * seconds + sb * sb;
    p.k = std::sqrt(signal / seconds / p.denominator);
    p.sigmaK = p.k * std::sqrt(variance) / (2 * signal);
    if (!finite(p.k) || !finite(p.sigmaK) || p.sigmaK <= 0) {
        p.k = p.sigmaK = 0;
        p.status = PointStatus::NotFinite;
        return p;
    }
    p.status = PointStatus::Usable;
    return p;
}

KuriePoint kuriePoint(const model::SeriesRow &row, const model::BackgroundEstimate &background)
{
    if (row.background) {
        KuriePoint p;
        p.energy = finite(row.energy) ? row.energy : 0;
        p.status = PointStatus::Background;
        return p;
    }
    bool reached = true;
    if (row.position > 0 && row.counter == model::Counter::Ideal) {
        const auto m = modelAt(row.nuclide, row.position, row.energy);
        reached = m && m->reached;
    }
    return kuriePoint(row.nuclide, row.energy, row.seconds, double(row.counts), reached, background, row.counter);
}

std::vector<KuriePoint> kuriePoints(const std::vector<model::SeriesRow> &rows, std::string_view nuclide)
{
    std::vector<KuriePoint> points;
    points.reserve(rows.size());
    const model::BackgroundEstimate background = model::estimateBackground(rows);
    for (const auto &row : rows) {
        if (row.nuclide != nuclide && !row.background) {
            KuriePoint p;
            p.energy = finite(row.energy) ? row.energy : 0;
            p.status = PointStatus::OtherNuclide;
            points.push_back(p);
        } else {
            points.push_back(kuriePoint(row, background));
        }
    }
    return points;
}

KurieCells kurieCells(const model::SeriesRow &row, char decimal, const model::BackgroundEstimate &background)
{
    const KuriePoint p = kuriePoint(row, background);
    if (!p.usable())
        return {};
    const auto text = [decimal](double v) { return generalText(v, 6, std::string(1, decimal)); };
    return {text(p.k), text(p.sigmaK)};
}

LineFit fitKurie(const std::vector<KuriePoint> &points, FitRange range)
{
    std::vector<const KuriePoint *> in;
    for (const auto &p : points)
        if (p.usable() && p.energy >= range.lo && p.energy <= range.hi)
            in.push_back(&p);
    return fitOf(in);
}

FitRange defaultFitRange(const std::vector<KuriePoint> &points)
{
    std::vector<const KuriePoint *> all;
    for (const auto &p : points)
        if (p.usable())
            all.push_back(&p);
    if (all.empty())
        return {};
    std::sort(all.begin(), all.end(), [](auto *l, auto *r) { return l->energy < r->energy; });

    // The maximum of the rate averaged over neighbours: the single highest
    // point would drop whichever neighbour above the maximum counted high,
    // and leave the low ones to tilt the line.
    const long n = long(all.size());
    long peak = 0;
    double best = -1;
    for (long i = 0; i < n; ++i) {
        const long from = std::max(0L, i - PeakWindow), to = std::min(n - 1, i + PeakWindow);
        double sum = 0;
        for (long j = from; j <= to; ++j)
            sum += all[size_t(j)]->rate;
        if (sum / double(to - from + 1) > best) {
            best = sum / double(to - from + 1);
            peak = i;
        }
    }
    std::vector<const KuriePoint *> above(all.begin() + peak + 1, all.end());
    // With hardly anything measured above the maximum, the rest of the line
    // (it is straight on both sides of the maximum) has to do.
    if (above.size() < 3)
        above = all;

    // A first line from the points far from the tail ...
    std::vector<const KuriePoint *> strong;
    for (const KuriePoint *p : above)
        if (signalCounts(*p) >= StrongFactor * TailCounts
            && p->rate - counterOffsetRate(p->counter) >= StrongFactor * TailRate)
            strong.push_back(p);
    const LineFit first = fitOf(strong);
    if (!first.ok())
        return spanOf(strong.size() >= 2 ? strong : above);

    // ... then the points where that line expects enough: judged from the
    // line, not from their own counts, so as not to favour points that
    // happened to count high.
    std::vector<const KuriePoint *> kept;
    for (const KuriePoint *p : above) {
        const double k = first.a + first.b * p->energy;
        const double expected = k > 0 ? k * k * p->denominator : 0;
        if (expected >= TailRate && expected * p->seconds >= TailCounts)
            kept.push_back(p);
    }
    return spanOf(kept.size() >= 2 ? kept : strong);
}

FitRange stepRangeEnd(const std::vector<KuriePoint> &points, FitRange range, RangeEnd end, int steps)
{
    const std::vector<double> e = usableEnergies(points);
    if (e.empty() || steps == 0)
        return range;
    double &v = end == RangeEnd::Lower ? range.lo : range.hi;
    const long at = std::lower_bound(e.begin(), e.end(), v) - e.begin();
    const bool onPoint = at < long(e.size()) && e[size_t(at)] == v;
    long i = steps > 0 ? at + steps - (onPoint ? 0 : 1) : at + steps;
    i = std::clamp(i, 0L, long(e.size()) - 1);
    v = e[size_t(i)];
    if (end == RangeEnd::Lower)
        range.lo = std::min(range.lo, range.hi);
    else
        range.hi = std::max(range.hi, range.lo);
    return range;
}

double snapToPoint(const std::vector<KuriePoint> &points, double energy)
{
    double best = energy, distance = INFINITY;
    for (const auto &p : points)
        if (p.usable() && std::fabs(p.energy - energy) < distance) {
            distance = std::fabs(p.energy - energy);
            best = p.energy;
        }
    return best;
}

FitRange setRangeEnd(const std::vector<KuriePoint> &points, FitRange range, RangeEnd end, double energy)
{
    if (!finite(energy))
        return range;
    const double v = snapToPoint(points, energy);
    if (end == RangeEnd::Lower)
        range.lo = std::min(v, range.hi);
    else
        range.hi = std::max(v, range.lo);
    return range;
}

Analysis analyse(const std::vector<model::SeriesRow> &rows, std::string_view nuclide)
{
    Analysis a;
    a.points = kuriePoints(rows, nuclide);
    a.range = defaultFitRange(a.points);
    a.fit = fitKurie(a.points, a.range);
    return a;
}

Analysis analyse(const std::vector<model::SeriesRow> &rows, std::string_view nuclide, FitRange range)
{
    Analysis a;
    a.points = kuriePoints(rows, nuclide);
    a.range = range;
    a.fit = fitKurie(a.points, a.range);
    return a;
}

std::vector<std::pair<double, double>> spectrumCurve(const model::LoadedNuclide &nuclide, int samples)
{
    std::vector<std::pair<double, double>> curve;
    curve.reserve(std::size_t(std::max(samples, 0)));
    for (int i = 1; i <= samples; ++i) {
        const double e = nuclide.EMax * i / samples;
        curve.emplace_back(e, model::SpectralIntensity(nuclide, e));
    }
    return curve;
}

} // namespace lab
