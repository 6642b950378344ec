/*
 * Works out the numbers the teachers' guides quote by driving the program's own model and lab
 * code. guideNumbers is the entry point: it calls the other functions in turn and appends their
 * results to one list in printing order. Some values come straight from model functions, others
 * from simulated lessons that pick a nuclide, measure a background if wanted, scan, and read the
 * analysis or the table. Those lessons use seeds 1 to runs with a fresh experiment per seed, so no
 * state passes from one run to the next. Means and spreads are gathered in MeanSd.
 */
#include "guidenumbers.h"

#include "analysis.h"
#include "counter.h"
#include "experiment.h"
#include "nuclides.h"
#include "realapparatus.h"
#include "series.h"
#include "spectrum.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace guide {

namespace {

// Throws on an unknown id instead of handing back null, so callers use the reference without a
// check and a mistyped nuclide ends the program.
const model::NuclideParameters &row(const std::string &nuclide)
{
    const model::NuclideParameters *n = model::nuclideById(nuclide.c_str());
    if (!n)
        throw std::invalid_argument("no nuclide " + nuclide);
    return *n;
}

model::LoadedNuclide loaded(const std::string &nuclide)
{
    model::LoadedNuclide s;
    model::LoadNuclideParameters(s, row(nuclide));
    return s;
}

// Ticks until neither a single measurement nor a scan is under way. It starts nothing itself:
// without a start call before it, it returns at once and the caller would read old results.
void runToEnd(lab::Experiment &e)
{
    while (e.state().measurement.running || e.state().scan.active)
        e.tick();
}

// The default plan with another step. The scan begins one step up instead of at 0, so step 50
// begins at position 50; the plan's end stays as it is.
lab::ScanSettings classScan(int step)
{
    lab::ScanSettings s = lab::DefaultScanPlan;
    s.from = step;
    s.step = step;
    s.fast = true;
    return s;
}

// Running mean and sample standard deviation (n - 1) from two sums. For 1, 2, 3: sum 6, sumSq 14,
// mean 2, sd = sqrt((14 - 3·4)/2) = 1.
struct MeanSd {
    double sum = 0, sumSq = 0;
    int n = 0;
    void add(double v)
    {
        sum += v;
        sumSq += v * v;
        ++n;
    }
    double mean() const { return n ? sum / n : 0; }
    // For nearly equal values rounding can push the difference just below zero; the max keeps sqrt
    // from returning NaN. Fewer than two values give 0.
    double sd() const { return n > 1 ? std::sqrt(std::max(0.0, (sumSq - n * mean() * mean()) / (n - 1))) : 0; }
};

// "31,9656786 u" as the data page prints it.
double massOf(const char *text)
{
    std::string s(text);
    std::replace(s.begin(), s.end(), ',', '.');
    // stod stops at the first character that is not part of the number, so the trailing unit needs
    // no removing. It expects a point under the default C locale, hence the swap above.
    return std::stod(s);
}

// The data page's constants (ui/pages/datapage.cpp prints them).
constexpr double ElectronMassU = 0.000548579909;
constexpr double MeVPerU = 931.4940954;

// Decimals that quote a spread with one significant digit, or two when the
// first is 1 (0.007, 0.011), as a spread's own uncertainty allows.
int decimalsForSpread(double spread)
{
    // Written as a negation so that NaN takes this branch too; a spread of 0 would send log10 to
    // minus infinity.
    if (!(spread > 0))
        return 3;
    // Puts the first significant digit just before the point: 0.007 gives d = 3 (7), 0.011 gives d
    // = 2 (1.1). The second is under 1.95 and gets one more decimal. The limit is 1.95, not 2,
    // because 1.95 and up already rounds to 2.0.
    int d = -int(std::floor(std::log10(spread)));
    if (spread * std::pow(10.0, d) < 1.95)
        ++d;
    // Spreads of 10 and more make d negative; they are quoted without decimals.
    return std::max(0, d);
}

} // namespace

// One simulated lesson per seed: the mean and spread of the fitted Emax, the mean of the error the
// fit states, and the number of runs that gave a fit.
EmaxSpread emaxOverRuns(const ClassRun &run, int runs)
{
    MeanSd emax, stated;
    for (int seed = 1; seed <= runs; ++seed) {
        lab::Experiment e{model::PulseEngine(std::uint32_t(seed))};
        e.chooseNuclide(run.nuclide);
        if (run.real) {
            lab::ApparatusSettings a;
            a.kind = lab::ApparatusKind::Real;
            e.setApparatus(a);
        }
        // The background has to be finished before the scan starts, since both are driven by the
        // same runToEnd. With 0 seconds the scan goes ahead without one.
        if (run.backgroundSeconds > 0) {
            if (!run.real)
                e.setBackground(true, lab::Options{}.backgroundRate);
            e.startBackgroundMeasurement(run.backgroundSeconds);
            runToEnd(e);
        }
        e.startScan(classScan(run.step));
        runToEnd(e);
        const lab::Analysis &a = e.analysis();
        // Runs without a usable fit drop out of all the averages, so the returned count can be
        // smaller than runs.
        if (!a.fit.ok())
            continue;
        emax.add(a.fit.eMax);
        stated.add(a.fit.sigmaEMax);
    }
    return {emax.mean(), emax.sd(), stated.mean(), emax.n};
}

// Imitates reading Emax off the table: from the highest point upwards, the first point whose net
// rate is within two error bars of zero gives the energy. A net rate of 0.3 ± 0.2 qualifies, 0.5 ±
// 0.2 does not. Runs without such a point add nothing.
Reading backgroundReadingOverRuns(const std::string &nuclide, int backgroundSeconds, int runs)
{
    MeanSd reading;
    for (int seed = 1; seed <= runs; ++seed) {
        lab::Experiment e{model::PulseEngine(std::uint32_t(seed))};
        e.chooseNuclide(nuclide);
        e.setBackground(true, lab::Options{}.backgroundRate);
        e.startBackgroundMeasurement(backgroundSeconds);
        runToEnd(e);
        e.startScan(classScan(lab::DefaultScanPlan.step));
        runToEnd(e);
        const lab::SeriesTable table = e.seriesTable();
        // The row count stands for "no peak yet". If no row has a net rate it stays so, and the
        // search below finds nothing to do.
        std::size_t peak = table.rows.size();
        for (std::size_t i = 0; i < table.rows.size(); ++i)
            if (table.rows[i].net && (peak == table.rows.size() || table.rows[i].rate > table.rows[peak].rate))
                peak = i;
        // Starting behind the peak keeps weak points on the rising, low-energy side from being
        // taken for the end of the spectrum.
        for (std::size_t i = peak + 1; i < table.rows.size(); ++i) {
            const lab::TableRow &r = table.rows[i];
            if (r.net && *r.net <= 2 * *r.netUncertainty) {
                reading.add(r.row->energy);
                break;
            }
        }
    }
    return {reading.mean(), reading.sd()};
}

// The electron's mass is subtracted separately, as nuclear masses require; with atomic masses the
// daughter's extra electron would already account for it. A step of 0.0000001 u in a mass shifts Q
// by about 0.0001 MeV.
double qValueFromDataPage(const std::string &nuclide)
{
    const model::NuclideParameters &n = row(nuclide);
    return (massOf(n.parentMass) - massOf(n.daughterMass) - ElectronMassU) * MeVPerU;
}

// Returns a fraction, not a percentage. The peak is the largest of 19999 samples strictly between
// 0 and Emax, and the limit Ek -> 0 is taken at a ten-millionth of Emax instead of at zero itself.
double lowEndShare(const std::string &nuclide)
{
    const model::LoadedNuclide s = loaded(nuclide);
    double peak = 0;
    constexpr int Samples = 20000;
    for (int i = 1; i < Samples; ++i)
        peak = std::max(peak, model::SpectralIntensity(s, s.EMax * i / Samples));
    return model::SpectralIntensity(s, 1e-7 * s.EMax) / peak;
}

// Finds the default scan's position with the highest expected rate, then repeats the same
// measurement there. One engine runs through all repeats, so the counts differ from Start to
// Start.
PeakScatter peakScatter(const std::string &nuclide, int seconds, int repeats)
{
    lab::Experiment e{model::PulseEngine(1)};
    e.chooseNuclide(nuclide);
    PeakScatter p;
    double best = -1;
    for (int pos = lab::DefaultScanPlan.from; pos <= lab::DefaultScanPlan.to; pos += lab::DefaultScanPlan.step)
        if (const double r = e.expectedRateAt(pos); r > best) {
            best = r;
            p.position = pos;
        }
    e.setField(p.position);
    // Measuring times are chosen by index, so seconds must be one of the listed times; otherwise
    // no choice is made here while the formula below still uses seconds.
    for (std::size_t i = 0; i < lab::MeasuringTimes.size(); ++i)
        if (lab::MeasuringTimes[i].seconds == seconds)
            e.chooseMeasuringTime(int(i));
    MeanSd n;
    for (int i = 0; i < repeats; ++i) {
        e.start();
        runToEnd(e);
        n.add(double(e.series().rows().back().counts));
    }
    p.meanCount = n.mean();
    p.measuredSd = n.sd();
    p.formulaSd = std::sqrt(model::DisplayedCountVariance(n.mean(), seconds));
    return p;
}

// Nothing is simulated: a row with the expected count is built by hand and given to the program's
// netUncertainty. A result above 1 means that Poisson's error is the larger one.
double poissonOverProgramError(const std::string &nuclide, int position, double seconds, double background,
                               double backgroundSeconds)
{
    lab::Experiment e;
    e.chooseNuclide(nuclide);
    model::SeriesRow r;
    r.nuclide = nuclide;
    r.position = position;
    r.seconds = seconds;
    r.counts = model::roundEven((e.expectedRateAt(position) + background) * seconds);
    model::BackgroundEstimate b;
    b.measured = true;
    b.rate = background;
    // Counting error of the background rate: 0.5/s over 60 s is 30 counts, sqrt(30)/60 = 0.091/s.
    // In a 10 s reading that adds 0.91² = 0.83 to the variance in counts below.
    b.sigma = std::sqrt(background * backgroundSeconds) / backgroundSeconds;
    const double poisson = std::sqrt(double(r.counts) + (b.sigma * seconds) * (b.sigma * seconds)) / seconds;
    return poisson / model::netUncertainty(r, b);
}

// Each reached position overwrites the one before, so the highest reached one remains, together
// with the energy one step further on.
LastPoints lastScanPoints(const std::string &nuclide)
{
    LastPoints l;
    const lab::ScanSettings s = lab::DefaultScanPlan;
    for (int pos = s.from; pos <= s.to; pos += s.step) {
        const auto m = lab::modelAt(nuclide, pos, std::nullopt);
        if (m && m->reached) {
            l.below = m->energy;
            l.above = lab::modelAt(nuclide, pos + s.step, std::nullopt)->energy;
        }
    }
    return l;
}

// Formats with a point first and then swaps it: 1.709 with two decimals and ',' becomes "1,71".
std::string Number::text(char decimal) const
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string s(buffer);
    std::replace(s.begin(), s.end(), '.', decimal);
    return s;
}

// The order of the add calls is the order of the output, and a meaning that begins with two spaces
// continues the entry above it, so such entries must stay together. At least two runs are needed
// for a spread other than 0.
std::vector<Number> guideNumbers(int runs)
{
    std::vector<Number> out;
    const auto add = [&](std::string key, double value, int decimals, std::string meaning) {
        out.push_back({std::move(key), value, decimals, std::move(meaning)});
    };

    add("spectrum.P-32.lowEndPercent", 100 * lowEndShare("P-32"), 0,
        "P-32's spectrum as Ek -> 0, percent of its peak");

    // At B = 0.1 T: the program's Ek, and what the classical Ek = p²/(2m)
    // and v = p/m would give for the same momentum.
    const double pc = std::sqrt(model::ERC2) * 0.1 / model::JoulePerMeV;  // MeV
    // With both energies in MeV, p²/(2m) becomes pc²/(2·e0) and v/c becomes pc/e0. For pc of about
    // 0.90 and e0 of about 0.511 that is 0.79 MeV and 1.76 times the speed of light.
    const double e0 = model::MC2Joule / model::JoulePerMeV;
    add("pc01T", pc, 2, "p·c at B = 0.1 T on the 3 cm arc, MeV");
    add("ek.relativistic01T", model::DetectorEnergy(0.1), 3, "Ek at B = 0.1 T (program), MeV");
    add("ek.classical01T", pc * pc / (2 * e0), 2, "classical p^2/(2m) for the same momentum, MeV");
    add("ek.classicalSpeed01T", pc / e0, 2, "classical v = p/m for it, in units of c");

    // Where the spectrum peaks, and where a spectrometer with fixed slits
    // (counts ∝ N(E)·p²/E, E the total energy) sees its peak.
    {
        const model::LoadedNuclide s = loaded("P-32");
        // Both maxima are tracked in one pass over the same energies. E is kinetic, so the rest
        // energy is added to get the total energy in the slit weighting.
        double best = 0, bestSlit = 0, atBest = 0, atBestSlit = 0;
        constexpr int Samples = 20000;
        for (int i = 1; i < Samples; ++i) {
            const double E = s.EMax * i / Samples;
            const double n = model::SpectralIntensity(s, E);
            const double p = model::Momentum(E);
            const double slit = n * p * p / (E + model::RestEnergy);
            if (n > best) {
                best = n;
                atBest = E;
            }
            if (slit > bestSlit) {
                bestSlit = slit;
                atBestSlit = E;
            }
        }
        add("peak.P-32.spectrum", atBest, 2, "P-32: the spectrum N(E) peaks at, MeV");
        add("peak.P-32.fixedSlits", atBestSlit, 2, "  N(E)·p²/E peaks at, MeV");
    }

    // Comes before the net-error ratios because they reuse its position. The 400 repeats are fixed
    // and do not follow runs.
    const PeakScatter peak = peakScatter("P-32", 10, 400);
    add("counter.P-32.peakCount", peak.meanCount, 0, "P-32 at the default scan's highest point, 10 s: mean N");
    add("counter.P-32.peakSd", peak.measuredSd, 0, "  its scatter over 400 Starts (counts)");
    add("counter.P-32.peakPoissonSd", std::sqrt(peak.meanCount), 0, "  Poisson's sqrt(N) for it");
    add("counter.P-32.peakPosition", peak.position, 0, "  its slider position");

    add("net.P-32.ratioPeak", poissonOverProgramError("P-32", peak.position, 10, 0.5, 60), 1,
        "Poisson's net error over the program's: P-32 peak, 10 s, background 0.5/s measured 60 s");
    add("net.P-32.ratioTail", poissonOverProgramError("P-32", 2200, 10, 0.5, 60), 1,
        "  the same at position 2200 (the tail)");
    add("net.P-32.tailEnergy", model::DetectorEnergy(model::FluxDensity(loaded("P-32"), 2200)), 2,
        "  Ek at position 2200, MeV");

    const LastPoints last = lastScanPoints("P-32");
    add("scan.P-32.lastReached", last.below, 2, "P-32, default scan: Ek of the last point the tube reaches, MeV");
    add("scan.P-32.firstBeyond", last.above, 2, "  Ek of the next point, MeV");
    const Reading reading = backgroundReadingOverRuns("P-32", lab::DefaultBackgroundSeconds, runs);
    const int readingDecimals = 2;
    add("reading.P-32.mean", reading.mean, readingDecimals,
        "P-32, Emax read where the net rate falls to the background (2 error bars), mean, MeV");
    add("reading.P-32.spread", reading.spread, readingDecimals, "  its spread between runs, MeV");

    for (const model::NuclideParameters &n : model::Nuclides) {
        const std::string id = n.id;
        const EmaxSpread s = emaxOverRuns({id}, runs);
        // The spread between runs sets the decimals for the mean, the stated error and Q alike, so
        // the four lines of a nuclide can be compared digit by digit.
        const int d = decimalsForSpread(s.spread);
        add("class." + id + ".mean", s.mean, d, id + ": Emax of the default scan, mean over runs, MeV");
        add("class." + id + ".spread", s.spread, d, "  spread between runs, MeV");
        add("class." + id + ".stated", s.stated, d, "  the fit's own +-, mean, MeV");
        add("q." + id, qValueFromDataPage(id), d, "  Q from the data page's masses, MeV");
    }

    add("qgap.I-131", qValueFromDataPage("I-131") - row("I-131").EMax, 3,
        "I-131: Q from the data page minus the program's Emax, MeV");

    // The key is a prefix to which .mean, .spread and .bias are added. The cases share the same
    // seeds and differ in background time or step.
    struct RealCase {
        const char *key;
        ClassRun run;
        const char *meaning;
    };
    const RealCase realCases[] = {
        {"real.P-32.bg60", {"P-32", true, lab::DefaultBackgroundSeconds, 100},
         "real apparatus, P-32: background 60 s, default scan"},
        {"real.P-32.nobg", {"P-32", true, 0, 100}, "real apparatus, P-32: no background measured, default scan"},
        {"real.P-32.bg300step50", {"P-32", true, 300, 50}, "real apparatus, P-32: background 300 s, steps of 50"},
    };
    for (const RealCase &c : realCases) {
        const EmaxSpread s = emaxOverRuns(c.run, runs);
        const int d = decimalsForSpread(s.spread);
        add(std::string(c.key) + ".mean", s.mean, d, std::string(c.meaning) + ", mean Emax, MeV");
        add(std::string(c.key) + ".spread", s.spread, d, "  spread between runs, MeV");
        // Positive when the runs on average read Emax too high.
        add(std::string(c.key) + ".bias", s.mean - row("P-32").EMax, d, "  mean minus the table's Emax, MeV");
    }

    // The real apparatus's windows at their defaults (lab/apparatus.h).
    const double d = lab::ApparatusSettings::DefaultWindowThickness;
    add("window.H-3.range", model::ElectronRange(row("H-3").EMax), 2, "range of H-3's fastest electrons, mg/cm^2");
    // Tries whole keV from 1 to 999 and keeps the one after the last with a transmission of
    // exactly 0: if 20 were the last, the result would be 21. It stays 0 if none is stopped.
    double stopsBelow = 0;
    for (int keV = 1; keV < 1000; ++keV)
        if (model::WindowTransmission(keV / 1000.0, d) == 0)
            stopsBelow = keV + 1;
    add("window.stopsBelowKeV", stopsBelow, 0, "the end window stops every electron below this, keV");
    add("window.T50keV", model::WindowTransmission(0.05, d), 2, "transmission at 50 keV");
    add("window.T500keV", model::WindowTransmission(0.5, d), 2, "transmission at 0.5 MeV");
    const double tau = lab::ApparatusSettings::DefaultDeadTime;
    // The lost share is one minus counted rate over true rate, so 900 counted of 1000 would be 10
    // percent.
    add("deadtime.lossPercent40", 100 * (1 - model::DeadTimeRate(40, tau) / 40), 1, "dead time: loss at 40/s, percent");
    add("deadtime.lossPercent1000", 100 * (1 - model::DeadTimeRate(1000, tau) / 1000), 0,
        "dead time: loss at 1000/s, percent");
    return out;
}

} // namespace guide
