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

// What the model says for one nuclide at one slider position or energy.
struct ModelAt {
    double tesla = 0;
    double energy = 0;        // MeV
    double denominator = 0;   // p·(E + E0)·F, MeV²
    double countRate = 0;     // the rate the trials take R from
    bool reached = true;
};

// The only place that calls the model's spectrum functions and the detector
// test, so that a change of their parameters is adapted here alone. With
// energy given, the position (if > 0) only decides whether the tube is
// reached; without, the energy follows from the position.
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

// The default range keeps points whose expected rate above the offset is at
// least this, per second and in counts.
constexpr double TailRate = 1.0;
constexpr double TailCounts = 10.0;
// The first line that finds the tail uses points this many times stronger.
constexpr double StrongFactor = 4.0;
// Neighbours on each side averaged when looking for the spectrum's maximum.
constexpr long PeakWindow = 3;

bool finite(double v) { return std::isfinite(v); }

double signalCounts(const KuriePoint &p) { return (p.rate - counterOffsetRate()) * p.seconds; }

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

std::string number(double v, int decimals, char decimal)
{
    return fixedText(v, decimals, std::string(1, decimal));
}

} // namespace

const char *statusText(PointStatus status)
{
    switch (status) {
    case PointStatus::Usable: return "verwendbar";
    case PointStatus::OtherNuclide: return "anderes Präparat";
    case PointStatus::NotReached: return "Zählrohr nicht erreicht";
    case PointStatus::NoTime: return "keine Messzeit";
    case PointStatus::NotFinite: return "ungültiger Wert";
    case PointStatus::ZeroCounts: return "keine Impulse (N = 0)";
    case PointStatus::AtOffset: return "nicht über dem Sockel von 0,1/s";
    case PointStatus::Saturated: return "übersteuert (ab 72/s)";
    case PointStatus::Background: return "Nullrate";
    }
    return "";
}

double counterOffsetRate() { return model::ExpectedDisplayedRate(0); }

double counterCeilingRate() { return model::ExpectedDisplayedRate(model::TrialRange - 1); }

double saturationRate() { return 0.9 * counterCeilingRate(); }

double countVariance(double counts, double seconds)
{
    const double trials = double(model::TrialsPerTick) * model::TicksPerSecond * seconds;
    const double q = trials > 0 ? std::clamp(2 * counts / trials, 0.0, 1.0) : 0.0;
    return counts / 2 * (1 - q) + 1.0 / 8;
}

KuriePoint kuriePoint(std::string_view nuclide, double energy, double seconds, double counts, bool reached,
                      const model::BackgroundEstimate &background)
{
    KuriePoint p;
    p.energy = finite(energy) ? energy : 0;
    p.seconds = finite(seconds) ? seconds : 0;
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
    const double offset = counterOffsetRate();
    if (counts == 0) {
        p.status = PointStatus::ZeroCounts;
        p.kUpper = std::sqrt(zeroCountSignalLimit(offset * seconds) / seconds / p.denominator);
        return p;
    }
    if (p.rate >= saturationRate()) {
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
    const double variance = countVariance(std::max(counts - b * seconds, 0.0), seconds) + b * seconds + sb * sb;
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
    if (row.position > 0) {
        const auto m = modelAt(row.nuclide, row.position, row.energy);
        reached = m && m->reached;
    }
    return kuriePoint(row.nuclide, row.energy, row.seconds, double(row.counts), reached, background);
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

const char *const KurieHeading = BETA_TEXT("lab", "K in 1/(MeV·√s)");
const char *const KurieSigmaHeading = BETA_TEXT("lab", "ΔK in 1/(MeV·√s)");

LineFit fitLine(const std::vector<XYS> &points)
{
    LineFit f;
    f.points = int(points.size());
    for (const auto &p : points)
        if (!finite(p.x) || !finite(p.y) || !finite(p.sigma) || p.sigma <= 0) {
            f.status = FitStatus::NotFinite;
            return f;
        }
    if (points.size() < 2) {
        f.status = FitStatus::TooFewPoints;
        return f;
    }
    double S = 0, Sx = 0, Sy = 0;
    for (const auto &p : points) {
        const double w = 1 / (p.sigma * p.sigma);
        S += w;
        Sx += w * p.x;
        Sy += w * p.y;
    }
    const double xm = Sx / S, ym = Sy / S;
    double Sxx = 0, Sxy = 0;
    for (const auto &p : points) {
        const double w = 1 / (p.sigma * p.sigma);
        Sxx += w * (p.x - xm) * (p.x - xm);
        Sxy += w * (p.x - xm) * p.y;
    }
    // Energies that differ only in their last bits carry no slope either.
    double spread = 0;
    for (const auto &p : points)
        spread = std::max(spread, std::fabs(p.x - xm));
    if (!(Sxx > 0) || spread <= 1e-12 * std::fabs(xm)) {
        f.status = FitStatus::SameEnergy;
        return f;
    }
    LineFit r = f;
    r.b = Sxy / Sxx;
    r.a = ym - r.b * xm;
    r.varB = 1 / Sxx;
    r.varA = 1 / S + xm * xm / Sxx;
    r.covAB = -xm / Sxx;
    for (const auto &p : points) {
        const double d = (p.y - r.a - r.b * p.x) / p.sigma;
        r.chi2 += d * d;
    }
    r.ndf = f.points - 2;
    r.chi2PerNdf = r.ndf > 0 ? r.chi2 / r.ndf : 0;
    if (!(r.b < 0)) {
        f.status = finite(r.b) ? FitStatus::NotFalling : FitStatus::NotFinite;
        return f;
    }
    r.eMax = -r.a / r.b;
    r.sigmaEMax = std::sqrt(1 / S + (r.eMax - xm) * (r.eMax - xm) / Sxx) / std::fabs(r.b);
    for (double v : {r.a, r.b, r.varA, r.varB, r.covAB, r.chi2, r.chi2PerNdf, r.eMax, r.sigmaEMax})
        if (!finite(v)) {
            f.status = FitStatus::NotFinite;
            return f;
        }
    r.status = FitStatus::Ok;
    return r;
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
        if (signalCounts(*p) >= StrongFactor * TailCounts && p->rate - counterOffsetRate() >= StrongFactor * TailRate)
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

std::string formatWithUncertainty(double value, double sigma, char decimal)
{
    if (!finite(value))
        return "–";
    if (!finite(sigma) || sigma <= 0)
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

const char *const KurieInfoText = BETA_TEXT(
    "lab",
    "Im Kurie-Diagramm steht über der Energie E nicht die Zählrate N, sondern "
    "K = √(N / (p · (E + E₀) · F(E))); dabei ist p = √(E² + 2 · E · E₀) der Impuls in MeV, "
    "E₀ = 0,511 MeV die Ruheenergie des Elektrons und F(E) der Fermi-Faktor. "
    "Weil das Spektrum N(E) = k · F(E) · (E + E₀) · p · (Emax − E)² ist, bleibt nach dem Teilen "
    "und Wurzelziehen K = √k · (Emax − E): eine fallende Gerade. "
    "Sie schneidet die Energieachse genau bei der Maximalenergie Emax, die man so auch aus "
    "Messpunkten deutlich unterhalb des Endes bestimmen kann.");

const char *const OffsetSaturationText = BETA_TEXT(
    "lab",
    "Das Zählrohr zeigt auch ohne Elektronen im Mittel 0,1 Impulse pro Sekunde an; nahe Emax, "
    "wo die wahre Zählrate gegen null geht, überwiegt dieser Sockel, und die Punkte biegen von der "
    "Geraden nach oben in einen flachen Ausläufer ab, statt die Achse zu schneiden. "
    "Umgekehrt kann der Zähler nie mehr als 80 Impulse pro Sekunde anzeigen: Wo das Spektrum höher "
    "wäre, bleiben die Punkte unter der Geraden. "
    "Darum wird der Sockel vor dem Wurzelziehen abgezogen, und die Anpassung lässt den Ausläufer und "
    "übersteuerte Punkte (ab 72 Impulsen pro Sekunde) aus.");

const char *const ZeroCountsText = BETA_TEXT(
    "lab",
    "Messpunkte mit N = 0 gehen nicht in die Anpassung ein: Aus null Impulsen folgt weder ein Wert "
    "für K noch ein Fehlerbalken. Sie erscheinen als Pfeil nach unten bis zur oberen Grenze, mit der "
    "null Impulse noch verträglich sind (90 %).");

const char *const UncertaintyText = BETA_TEXT(
    "lab",
    "Der Zähler zeigt die Hälfte der Impulse an, die er ausgelöst hat; seine Anzeige N streut deshalb "
    "nur um etwa √(N/2) und bei hohen Zählraten noch weniger, nicht um √N. "
    "Die Fehlerbalken und die Gewichte der Anpassung folgen dieser Streuung.");

std::vector<model::SeriesRow> simulateScan(std::string_view nuclide, unsigned seed,
                                           const std::vector<int> &positions, double seconds)
{
    model::MeasurementSeries series;
    model::PulseEngine engine(seed);
    const long ticks = std::lrint(seconds * model::TicksPerSecond);   // ties to even
    for (int position : positions) {
        const auto m = modelAt(nuclide, position, std::nullopt);
        if (!m || !m->reached)
            continue;
        const int R = model::TrialRate(m->countRate);
        long pulses = 0;
        for (long t = 0; t < ticks; ++t)
            pulses += model::CountPulses(engine, R);
        model::SeriesRow row;
        row.nuclide = std::string(nuclide);
        row.position = position;
        row.tesla = m->tesla;
        row.energy = m->energy;
        row.seconds = seconds;
        row.counts = model::DisplayedCount(pulses);
        series.add(row);
    }
    return series.rows();
}

std::vector<int> reachedPositions(std::string_view nuclide)
{
    std::vector<int> positions;
    for (int position = FirstPosition; position <= LastPosition; ++position) {
        const auto m = modelAt(nuclide, position, std::nullopt);
        if (m && m->reached)
            positions.push_back(position);
    }
    return positions;
}

} // namespace lab
