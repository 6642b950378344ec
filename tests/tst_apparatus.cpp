// The real apparatus: its momentum window, the counter's end window, the
// dead time and Poisson counting (model/realapparatus.h), and the
// experiment with it (lab/apparatus.h): where the tube is reached, what the
// rows record, and what the Kurie analysis makes of its data. The ideal
// apparatus, the default, is what every other suite tests unchanged.
#include "apparatus.h"
#include "experiment.h"
#include "nuclides.h"
#include "realapparatus.h"
#include "session.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

using lab::ApparatusKind;
using lab::ApparatusSettings;
using lab::Experiment;

namespace {

model::LoadedNuclide loaded(const char *id)
{
    model::LoadedNuclide s;
    model::LoadNuclideParameters(s, *model::nuclideById(id));
    return s;
}

ApparatusSettings realApparatus()
{
    ApparatusSettings a;
    a.kind = ApparatusKind::Real;
    return a;
}

int runToEnd(Experiment &e)
{
    int n = 0;
    while ((e.state().measurement.running || e.state().scan.active) && n < 1000000) {
        e.tick();
        ++n;
    }
    return n;
}

// The window's integral as a plain sum: the midpoints of `steps` equal
// slices of 1 − w .. 1 + w, each weighted with W(x)·T·S.
double bruteForceWindow(const model::LoadedNuclide &s, double Ek, double width, double thickness, int steps)
{
    const double p = model::Momentum(Ek), h = 2 * width / steps;
    double sum = 0;
    for (int i = 0; i < steps; ++i) {
        const double x = 1 - width + (i + 0.5) * h;
        const double E = model::KineticEnergy(x * p);
        sum += model::MomentumWindow(x, width) * model::WindowTransmission(E, thickness) * model::SpectrumRateAt(s, E) * h;
    }
    return sum;
}

// The spectrometer's geometry, traced path by path: the source's slit lies
// across the reference path's start, the paths run a quarter circle of
// radius r to the plane of the tube's mouth, an opening of width s there.
// An electron of momentum x·p leaves the point u of the slit (|u| ≤ s/2) at
// the angle α to the reference direction (|α| ≤ s/(2r), the slit's
// collimation) on a circle of radius x·r; it is counted when it crosses the
// mouth's plane within the opening. The circles are followed exactly, or
// to first order in x − 1 and α, where the height at the mouth is
// r·(x − α) and the point of the slit does not matter.
enum class Paths { ExactCircles, FirstOrder };

class TracedSpectrometer {
public:
    TracedSpectrometer(double width, Paths paths, std::uint32_t seed) : s_(width * Radius), paths_(paths), engine_(seed) {}

    // Counted or not: one electron from a random point of the slit in a
    // random direction of its collimation.
    bool counts(double x)
    {
        const double u = (uniform() - 0.5) * s_, alpha = (uniform() - 0.5) * s_ / Radius;
        return std::fabs(heightAtMouth(x, u, alpha) - Radius) <= s_ / 2;
    }

    // The share of electrons of momentum x·p that are counted.
    double acceptance(double x, int electrons)
    {
        int counted = 0;
        for (int i = 0; i < electrons; ++i)
            counted += counts(x);
        return double(counted) / electrons;
    }

    // A momentum drawn evenly from lo .. hi.
    double momentumBetween(double lo, double hi) { return lo + uniform() * (hi - lo); }

private:
    static constexpr double Radius = 0.03;  // m

    // Where the path crosses the mouth's plane X = r (the mouth's middle at
    // height r), starting at (u, 0) towards (sin α, cos α) and bending
    // towards +X about its centre c. Below the plane where it falls short.
    double heightAtMouth(double x, double u, double alpha) const
    {
        if (paths_ == Paths::FirstOrder)
            return Radius * (x - alpha);
        const double rho = x * Radius;
        const double cx = u + rho * std::cos(alpha), cy = -rho * std::sin(alpha);
        const double reach = rho * rho - (Radius - cx) * (Radius - cx);
        return reach < 0 ? -Radius : cy + std::sqrt(reach);
    }

    // Evenly in (0, 1), from the engine's raw 32 bits, the same with every
    // standard library.
    double uniform() { return (double(engine_()) + 0.5) / 4294967296.0; }

    double s_;
    Paths paths_;
    std::mt19937 engine_;
};

// The windowed rate as the traced geometry gives it: momenta drawn evenly
// across the window and beyond it, each counted electron weighted with
// T·S at its energy, divided by the counted ones' number. That is
// ∫A(x)·T·S dx / ∫A(x) dx for the acceptance A, the window normalised.
double tracedWindowedRate(const model::LoadedNuclide &s, double Ek, double width, double thickness, Paths paths,
                          int electrons)
{
    TracedSpectrometer spectrometer(width, paths, 2);
    const double p = model::Momentum(Ek);
    double weighted = 0;
    int counted = 0;
    for (int i = 0; i < electrons; ++i) {
        const double x = spectrometer.momentumBetween(1 - 1.5 * width, 1 + 1.5 * width);
        if (!spectrometer.counts(x))
            continue;
        ++counted;
        const double E = model::KineticEnergy(x * p);
        weighted += model::WindowTransmission(E, thickness) * model::SpectrumRateAt(s, E);
    }
    return weighted / counted;
}

// The slider position at which the tube's energy is nearest to the given
// fraction of the nuclide's endpoint.
int positionAt(const model::LoadedNuclide &s, double fraction)
{
    int best = lab::FirstPosition;
    for (int p = lab::FirstPosition; p <= lab::LastPosition; ++p)
        if (std::fabs(model::DetectorEnergy(model::FluxDensity(s, p)) - fraction * s.EMax)
            < std::fabs(model::DetectorEnergy(model::FluxDensity(s, best)) - fraction * s.EMax))
            best = p;
    return best;
}

} // namespace

Q_DECLARE_METATYPE(Paths)

class TestApparatus : public QObject {
    Q_OBJECT

private slots:
    // --- the physics ----------------------------------------------------------

    // The Gauss–Legendre integral over the window against a plain sum over
    // two million slices, inside the spectrum, at its endpoint, beyond it and
    // where the end window starts to pass electrons.
    void windowIntegralAgreesWithABruteForceSum_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<double>("fraction");   // Ek / Emax
        QTest::addColumn<double>("width");      // Δp/p
        QTest::addColumn<double>("thickness");  // mg/cm²
        QTest::addRow("P-32 at a third") << "P-32" << 0.3 << 0.05 << 2.0;
        QTest::addRow("P-32 near the endpoint") << "P-32" << 0.97 << 0.05 << 2.0;
        QTest::addRow("P-32 at the endpoint, wide window") << "P-32" << 1.0 << 0.2 << 2.0;
        QTest::addRow("P-32 beyond the endpoint") << "P-32" << 1.04 << 0.05 << 2.0;
        QTest::addRow("C-14 where the end window opens") << "C-14" << 0.23 << 0.05 << 2.0;
        QTest::addRow("C-14 at its maximum, thicker window") << "C-14" << 0.5 << 0.1 << 4.0;
        QTest::addRow("Y-90 in the middle, no end window") << "Y-90" << 0.5 << 0.02 << 0.0;
        QTest::addRow("Cs-137 near the endpoint, narrow") << "Cs-137" << 0.95 << 0.005 << 2.0;
    }

    void windowIntegralAgreesWithABruteForceSum()
    {
        QFETCH(QString, nuclide);
        QFETCH(double, fraction);
        QFETCH(double, width);
        QFETCH(double, thickness);
        const model::LoadedNuclide s = loaded(nuclide.toUtf8().constData());
        const double Ek = fraction * s.EMax;
        const double integral = model::WindowedCountRate(s, Ek, width, thickness);
        const double sum = bruteForceWindow(s, Ek, width, thickness, 2000000);
        QVERIFY2(sum > 0, qPrintable(QString::number(sum)));
        QVERIFY2(std::fabs(integral - sum) <= 1e-8 * sum,
                 qPrintable(QStringLiteral("%1 against %2").arg(integral, 0, 'g', 12).arg(sum, 0, 'g', 12)));
    }

    // Normalised to ∫W = 1: where the spectrum is smooth across the window,
    // without an end window, the windowed rate is the ideal rate at p, to
    // the window's second-order smoothing (w²/6 of the curvature).
    void smoothSpectrumGivesTheIdealRate_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<double>("fraction");
        for (const QString id : {"P-32", "C-14", "Kr-85", "Y-90"})
            for (double f : {0.2, 0.4, 0.6})
                QTest::addRow("%s at %.1f Emax", qPrintable(id), f) << id << f;
    }

    void smoothSpectrumGivesTheIdealRate()
    {
        QFETCH(QString, nuclide);
        QFETCH(double, fraction);
        const model::LoadedNuclide s = loaded(nuclide.toUtf8().constData());
        const double Ek = fraction * s.EMax;
        const double ideal = model::CountRateAt(s, Ek);
        const double real = model::WindowedCountRate(s, Ek, ApparatusSettings::DefaultMomentumWidth, 0);
        QVERIFY2(std::fabs(real / ideal - 1) < 0.005, qPrintable(QStringLiteral("%1 against %2").arg(real).arg(ideal)));
    }

    // The window's shape is the geometry's: electrons traced from the slit
    // to the mouth are counted in a triangle of momenta, the overlap of two
    // rectangles of width s/r. The traced share of each momentum, divided
    // by its integral over x, is W(x): with the paths to first order at
    // every width, and with the exact circles where the window is narrow
    // (they shift it by about w²/2 towards higher momenta, a second order
    // the triangle leaves out). A flat window of the same full width at half
    // maximum, 1/w out to |x − 1| = w/2, misses by a quarter of the peak at
    // a quarter and at three quarters of w from the middle.
    void windowShapeFollowsTheGeometry_data()
    {
        QTest::addColumn<double>("width");   // Δp/p
        QTest::addColumn<Paths>("paths");
        QTest::addColumn<double>("offset");  // (x − 1)/w
        const std::pair<const char *, double> places[] = {
            {"at the apex", 0.0},
            {"a quarter below", -0.25},
            {"a quarter above", 0.25},
            {"at half maximum", 0.5},
            {"three quarters below", -0.75},
            {"three quarters above", 0.75},
            {"near the foot", 0.9},
            {"beyond the foot", -1.2},
        };
        const std::tuple<const char *, double, Paths> spectrometers[] = {
            {"exact circles", lab::MinMomentumWidth, Paths::ExactCircles},
            {"exact circles", 0.01, Paths::ExactCircles},
            {"first order", ApparatusSettings::DefaultMomentumWidth, Paths::FirstOrder},
            {"first order", lab::MaxMomentumWidth, Paths::FirstOrder},
        };
        for (const auto &[name, width, paths] : spectrometers)
            for (const auto &[place, offset] : places)
                QTest::addRow("%s, Δp/p %g, %s", name, width, place) << width << paths << offset;
    }

    void windowShapeFollowsTheGeometry()
    {
        QFETCH(double, width);
        QFETCH(Paths, paths);
        QFETCH(double, offset);
        // ∫A dx from momenta drawn evenly over 1 ± 1.5·w, past the feet.
        TracedSpectrometer spectrometer(width, paths, 1);
        constexpr int Electrons = 300000;
        int counted = 0;
        for (int i = 0; i < Electrons; ++i)
            counted += spectrometer.counts(spectrometer.momentumBetween(1 - 1.5 * width, 1 + 1.5 * width));
        const double integral = 3 * width * counted / Electrons;
        const double x = 1 + offset * width;
        const double traced = spectrometer.acceptance(x, 150000) / integral;
        const double window = model::MomentumWindow(x, width);
        // The counting statistics allow about 0.005 of the peak height 1/w.
        QVERIFY2(std::fabs(window - traced) < 0.03 / width,
                 qPrintable(QStringLiteral("W = %1, traced %2 (peak 1/w = %3)").arg(window).arg(traced).arg(1 / width)));
    }

    // Where the spectrum bends within the window its shape matters: at and
    // beyond the endpoint and on steep flanks the windowed rate is what the
    // traced geometry counts. A flat window of the same width is off by 15 %
    // and more on each row (beyond the endpoint by nearly everything).
    void windowedRateFollowsTheGeometry_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<double>("momentum");   // p / p(Emax)
        QTest::addColumn<double>("width");      // Δp/p
        QTest::addColumn<double>("thickness");  // mg/cm²
        QTest::addColumn<Paths>("paths");
        QTest::addColumn<double>("tolerance");  // relative
        // To first order the tracing gives the triangle's rate to within its
        // counting statistics, 0.3 %; the exact circles' shift of the window
        // (about w²/2) lowers the rate at the endpoint by about 2·w.
        const Paths exact = Paths::ExactCircles, firstOrder = Paths::FirstOrder;
        QTest::addRow("P-32 2 %% below the endpoint") << "P-32" << 0.98 << 0.05 << 2.0 << firstOrder << 0.01;
        QTest::addRow("P-32 at the endpoint") << "P-32" << 1.0 << 0.05 << 2.0 << firstOrder << 0.01;
        QTest::addRow("P-32 3 %% beyond the endpoint") << "P-32" << 1.03 << 0.05 << 2.0 << firstOrder << 0.01;
        QTest::addRow("Y-90 at the endpoint, wide window") << "Y-90" << 1.0 << 0.2 << 2.0 << firstOrder << 0.01;
        QTest::addRow("Cs-137 beyond the endpoint, wide window") << "Cs-137" << 1.1 << 0.2 << 2.0 << firstOrder << 0.01;
        QTest::addRow("C-14 where the end window opens") << "C-14" << 0.45 << 0.05 << 2.0 << firstOrder << 0.01;
        QTest::addRow("C-14 at the foot of a thick end window") << "C-14" << 0.62 << 0.1 << 8.0 << firstOrder << 0.01;
        QTest::addRow("P-32 at the endpoint, exact circles, Δp/p 1 %%") << "P-32" << 1.0 << 0.01 << 2.0 << exact << 0.05;
        QTest::addRow("Kr-85 at the endpoint, exact circles, Δp/p 0.5 %%") << "Kr-85" << 1.0 << 0.005 << 2.0 << exact << 0.05;
    }

    void windowedRateFollowsTheGeometry()
    {
        QFETCH(QString, nuclide);
        QFETCH(double, momentum);
        QFETCH(double, width);
        QFETCH(double, thickness);
        QFETCH(Paths, paths);
        QFETCH(double, tolerance);
        const model::LoadedNuclide s = loaded(nuclide.toUtf8().constData());
        const double Ek = model::KineticEnergy(momentum * model::Momentum(s.EMax));
        const double rate = model::WindowedCountRate(s, Ek, width, thickness);
        const double traced = tracedWindowedRate(s, Ek, width, thickness, paths, 1000000);
        QVERIFY2(traced > 0, qPrintable(QString::number(traced)));
        QVERIFY2(std::fabs(rate - traced) < tolerance * traced,
                 qPrintable(QStringLiteral("%1 against %2").arg(rate, 0, 'g', 6).arg(traced, 0, 'g', 6)));
    }

    // The end window of 2 mg/cm²: nothing of H-3 (Emax 18.6 keV) gets
    // through, C-14's electrons of 50 keV are halved, and from 0.5 MeV on
    // (P-32) more than 95 % pass.
    void endWindowTransmission()
    {
        const double d = ApparatusSettings::DefaultWindowThickness;
        const model::LoadedNuclide tritium = loaded("H-3");
        for (int i = 0; i <= 1000; ++i)
            QCOMPARE(model::WindowTransmission(tritium.EMax * i / 1000, d), 0.0);
        // Katz–Penfold: R(50 keV) = 3.956 mg/cm², T = 1 − 2/3.956.
        QVERIFY2(std::fabs(model::WindowTransmission(0.050, d) - 0.4945) < 0.0005,
                 qPrintable(QString::number(model::WindowTransmission(0.050, d))));
        const model::LoadedNuclide phosphorus = loaded("P-32");
        for (double E = 0.5; E <= phosphorus.EMax; E += 0.01)
            QVERIFY2(model::WindowTransmission(E, d) > 0.95, qPrintable(QString::number(E)));
        // Without a window everything passes; a thicker one passes less.
        QCOMPARE(model::WindowTransmission(0.02, 0), 1.0);
        QVERIFY(model::WindowTransmission(0.2, 4) < model::WindowTransmission(0.2, 2));
    }

    // The dead-time law m = n/(1 + n·τ) of a non-paralysable tube.
    void deadTimeLaw_data()
    {
        QTest::addColumn<double>("trueRate");
        QTest::addColumn<double>("deadTime");
        QTest::addColumn<double>("counted");
        QTest::addRow("40/s loses 0.4 %%") << 40.0 << 100e-6 << 40 / 1.004;
        QTest::addRow("1000/s loses 9 %%") << 1000.0 << 100e-6 << 1000 / 1.1;
        QTest::addRow("as many as 1/τ: half") << 10000.0 << 100e-6 << 5000.0;
        QTest::addRow("no dead time") << 5000.0 << 0.0 << 5000.0;
        QTest::addRow("nothing") << 0.0 << 100e-6 << 0.0;
    }

    void deadTimeLaw()
    {
        QFETCH(double, trueRate);
        QFETCH(double, deadTime);
        QFETCH(double, counted);
        QVERIFY(std::fabs(model::DeadTimeRate(trueRate, deadTime) - counted) < 1e-9 * std::max(1.0, counted));
        // Never more than 1/τ, however strong the source.
        if (deadTime > 0)
            QVERIFY(model::DeadTimeRate(1e12, deadTime) < 1 / deadTime);
    }

    // --- the experiment with the real apparatus ------------------------------

    // Over many seeded measurements the tube counts m = n/(1 + n·τ) per
    // second, not n: with the strongest source the loss is 10 %, forty
    // standard errors of the mean.
    void countedRateFollowsTheDeadTime()
    {
        Experiment e{model::PulseEngine(21)};
        ApparatusSettings a = realApparatus();
        a.activity = lab::MaxActivity;
        QVERIFY(e.setApparatus(a));
        QVERIFY(e.setBackground(false, 0));
        e.setField(positionAt(e.state().loaded, 0.35));
        e.chooseMeasuringTime(3);
        double counts = 0, seconds = 0;
        for (int run = 0; run < 20; ++run) {
            e.start();
            runToEnd(e);
            counts += double(e.series().rows().back().counts);
            seconds += e.series().rows().back().seconds;
        }
        const double n = e.state().measurement.TrueRate;
        const double m = n / (1 + n * a.deadTime);
        QVERIFY2(n * a.deadTime > 0.09, qPrintable(QString::number(n)));
        const double standardError = std::sqrt(counts) / seconds;
        QVERIFY2(std::fabs(counts / seconds - m) < 4 * standardError,
                 qPrintable(QStringLiteral("counted %1/s, m = %2/s, n = %3/s").arg(counts / seconds).arg(m).arg(n)));
    }

    // The real tube's counts are Poisson's: over many seeded measurements
    // their variance is their mean N (the ideal counter's is about N/2),
    // and each row's error bar is √N/t.
    void countsArePoisson()
    {
        Experiment e{model::PulseEngine(4)};
        QVERIFY(e.setApparatus(realApparatus()));
        e.setField(1000);
        e.chooseMeasuringTime(0);
        constexpr int Runs = 400;
        double sum = 0, sumSq = 0;
        for (int run = 0; run < Runs; ++run) {
            e.start();
            runToEnd(e);
            const model::SeriesRow &r = e.series().rows().back();
            QCOMPARE(r.counter, model::Counter::Real);
            QCOMPARE(r.uncertainty(), std::sqrt(double(r.counts)) / r.seconds);
            sum += double(r.counts);
            sumSq += double(r.counts) * double(r.counts);
        }
        const double mean = sum / Runs, variance = (sumSq - Runs * mean * mean) / (Runs - 1);
        // About 190 counts in 5 s; the variance's own error is √(2/399), 7 %.
        const double expected = 5 * model::DeadTimeRate(e.state().measurement.TrueRate + lab::ApparatusSettings::RealBackgroundRate,
                                                         e.state().apparatus.deadTime);
        QVERIFY2(std::fabs(mean - expected) < 4 * std::sqrt(expected / Runs),
                 qPrintable(QStringLiteral("mean %1, expected %2").arg(mean).arg(expected)));
        QVERIFY2(variance > 0.75 * mean && variance < 1.3 * mean,
                 qPrintable(QStringLiteral("variance %1, mean %2").arg(variance).arg(mean)));
    }

    // At the default activity the real tube counts, where window and end
    // window do not matter, what the ideal counter shows above its offset;
    // the rate scales with the activity.
    void defaultActivityGivesTheIdealRates()
    {
        Experiment ideal, real;
        ApparatusSettings a = realApparatus();
        a.deadTime = 0;
        QVERIFY(real.setApparatus(a));
        const int position = positionAt(real.state().loaded, 0.6);  // about 1 MeV: T = 0.996
        const double shown = ideal.expectedRateAt(position) - lab::counterOffsetRate();
        QVERIFY2(std::fabs(real.expectedRateAt(position) / shown - 1) < 0.01,
                 qPrintable(QStringLiteral("%1 against %2").arg(real.expectedRateAt(position)).arg(shown)));
        const double before = real.expectedRateAt(position);
        a.activity = 4 * ApparatusSettings::DefaultActivity;
        QVERIFY(real.setApparatus(a));
        QVERIFY(std::fabs(real.expectedRateAt(position) - 4 * before) < 1e-9 * before);
    }

    // The series plot's model curve is what the real tube counts: the
    // points of a scan, background included, scatter about it as Poisson's
    // counts do.
    void plotCurveFollowsTheRealCounts()
    {
        Experiment e{model::PulseEngine(6)};
        QVERIFY(e.setApparatus(realApparatus()));
        QVERIFY(e.startScan({100, 2600, 100, 3, true}));
        runToEnd(e);
        const lab::PlotData &plot = e.plot();
        QVERIFY(!plot.net);
        QCOMPARE(plot.points.size(), e.series().rows().size());
        double chi2 = 0;
        for (const lab::PlotData::Point &p : plot.points) {
            const auto nearest = std::min_element(plot.curve.begin(), plot.curve.end(), [&](const auto &a, const auto &b) {
                return std::fabs(a.first - p.energy) < std::fabs(b.first - p.energy);
            });
            QVERIFY(std::fabs(nearest->first - p.energy) < 1e-12);
            const double expected = nearest->second, sigma = std::sqrt(expected / 20);
            chi2 += (p.rate - expected) * (p.rate - expected) / (sigma * sigma);
        }
        // 26 points: χ² has mean 26 and spread 7.
        QVERIFY2(chi2 < 26 + 5 * 7.2, qPrintable(QString::number(chi2)));
        QVERIFY2(chi2 > 26 - 3 * 7.2, qPrintable(QString::number(chi2)));
    }

    // At 10 MBq the tube loses about 10 % at the spectrum's maximum. The
    // series plot's model curve and expectedRateAt are what it counts,
    // m = n/(1 + n·τ) of the true rate n = (A/A0)·0.1/s·∫W·T·S dx, not n:
    // the background b enters before the dead time, and the net curve has
    // the counted background m(b) taken off.
    void modelCurveCountsWithTheDeadTime_data()
    {
        QTest::addColumn<bool>("background");
        QTest::addColumn<bool>("net");
        QTest::addRow("without background") << false << false;
        QTest::addRow("with background") << true << false;
        QTest::addRow("net of a measured background") << true << true;
    }

    void modelCurveCountsWithTheDeadTime()
    {
        QFETCH(bool, background);
        QFETCH(bool, net);
        Experiment e{model::PulseEngine(3)};
        ApparatusSettings a = realApparatus();
        a.activity = lab::MaxActivity;
        QVERIFY(e.setApparatus(a));
        const double b = background ? ApparatusSettings::RealBackgroundRate : 0;
        QVERIFY(e.setBackground(background, ApparatusSettings::RealBackgroundRate));
        if (net) {
            QVERIFY(e.startBackgroundMeasurement(60));
            runToEnd(e);
        }
        const lab::PlotData &plot = e.plot();
        QCOMPARE(plot.net, net);
        QVERIFY(!plot.curve.empty());
        const auto counted = [&](double rate) { return rate / (1 + rate * a.deadTime); };
        const model::LoadedNuclide &s = e.state().loaded;
        // The largest deviations, relative to the rate or 1/s, and where.
        double curveOff = 0, expectedOff = 0, largest = 0, curveAtLargest = 0;
        QString curveWhere, expectedWhere;
        for (std::size_t i = 0; i < plot.curve.size(); ++i) {
            const int position = lab::FirstPosition + int(i);
            const double Ek = model::DetectorEnergy(model::FluxDensity(s, position));
            QCOMPARE(plot.curve[i].first, Ek);
            const double n = a.activity / ApparatusSettings::DefaultActivity * model::RealRatePerModelRate
                           * model::WindowedCountRate(s, Ek, a.momentumWidth, a.windowThickness);
            const double curve = counted(n + b) - (net ? counted(b) : 0);
            const double offCurve = std::fabs(plot.curve[i].second - curve) / std::max(1.0, curve);
            if (offCurve > curveOff) {
                curveOff = offCurve;
                curveWhere = QStringLiteral("at %1 MeV: curve %2, m = %3").arg(Ek).arg(plot.curve[i].second).arg(curve);
            }
            const double offExpected = std::fabs(e.expectedRateAt(position) - counted(n)) / std::max(1.0, counted(n));
            if (offExpected > expectedOff) {
                expectedOff = offExpected;
                expectedWhere = QStringLiteral("at %1 MeV: %2, m = %3").arg(Ek).arg(e.expectedRateAt(position)).arg(counted(n));
            }
            if (n > largest) {
                largest = n;
                curveAtLargest = plot.curve[i].second;
            }
        }
        QVERIFY2(curveOff < 1e-9, qPrintable(curveWhere));
        QVERIFY2(expectedOff < 1e-9, qPrintable(expectedWhere));
        // At the maximum n·τ is about 0.1: the curve lies some 9 % below
        // what the tube would count without its dead time.
        QVERIFY2(largest * a.deadTime > 0.08, qPrintable(QString::number(largest)));
        QVERIFY2(curveAtLargest < 0.93 * largest, qPrintable(QStringLiteral("%1 against n = %2").arg(curveAtLargest).arg(largest)));
    }

    // H-3's electrons never pass the end window: the real tube counts the
    // background alone, across the whole spectrum.
    void tritiumShowsOnlyTheBackground()
    {
        Experiment e{model::PulseEngine(9)};
        QVERIFY(e.chooseNuclide("H-3"));
        QVERIFY(e.setApparatus(realApparatus()));
        QVERIFY(e.startScan({100, 3200, 100, 3, true}));
        runToEnd(e);
        double counts = 0, seconds = 0;
        for (const model::SeriesRow &r : e.series().rows()) {
            QCOMPARE(e.expectedRateAt(r.position), 0.0);
            counts += double(r.counts);
            seconds += r.seconds;
        }
        const double background = lab::ApparatusSettings::RealBackgroundRate;
        QVERIFY2(std::fabs(counts / seconds - background) < 4 * std::sqrt(background / seconds),
                 qPrintable(QString::number(counts / seconds)));
    }

    // The ideal apparatus decides the tube by the picture's pixel, the real
    // one by its momentum window: beyond the endpoint, where the paths no
    // longer reach the mouth, the window still lets the slowest of its band
    // in and the tube counts them. The picture is the same in both.
    void windowDecidesWhereTheTubeIsReached()
    {
        Experiment ideal, real;
        QVERIFY(real.setApparatus(realApparatus()));
        QVERIFY(real.setBackground(false, 0));
        const model::LoadedNuclide &s = ideal.state().loaded;
        // The first position past the paths' reach.
        int beyond = positionAt(s, 0.5);
        while (lab::modelAt("P-32", beyond, std::nullopt)->reached)
            ++beyond;
        ideal.setField(beyond);
        QVERIFY(!ideal.snapshot(",").tubeReached);
        real.setField(beyond);
        QVERIFY(real.snapshot(",").tubeReached);
        QVERIFY(real.expectedRateAt(beyond) > 0);
        QCOMPARE(ideal.expectedRateAt(beyond), 0.0);
        QVERIFY(real.picture() == ideal.picture());
        QCOMPARE(real.referenceArcShown(), ideal.referenceArcShown());
        // About 0.2 counts per second here: five measurements of 20 s
        // expect about 19, and none at all has a chance of about 1e-8.
        real.chooseMeasuringTime(3);
        long counted = 0;
        for (int i = 0; i < 5; ++i) {
            real.start();
            runToEnd(real);
            counted += real.series().rows().back().counts;
        }
        QVERIFY(counted > 0);
        // Where the whole band lies above the endpoint nothing reaches it: the
        // counter shows "out of reach" as in the ideal apparatus.
        const double far = (1 + 1.5 * ApparatusSettings::DefaultMomentumWidth) * model::Momentum(s.EMax);
        int farPosition = beyond;
        while (model::Momentum(model::DetectorEnergy(model::FluxDensity(s, farPosition))) < far)
            ++farPosition;
        real.setField(farPosition);
        QVERIFY(!real.snapshot(",").tubeReached);
        real.start();
        runToEnd(real);
        QCOMPARE(real.snapshot(",").counter, lab::OutOfReach);
    }

    // --- the setting ------------------------------------------------------------

    // The default is the ideal apparatus with the real one's default numbers;
    // restoreDefaults keeps the kind.
    void defaults()
    {
        const ApparatusSettings a;
        QCOMPARE(a.kind, ApparatusKind::Ideal);
        QCOMPARE(a.windowThickness, 2.0);
        QCOMPARE(a.momentumWidth, 0.05);
        QCOMPARE(a.deadTime, 100e-6);
        QCOMPARE(a.activity, 370.0);
        QVERIFY(Experiment().state().apparatus == a);
        ApparatusSettings changed = realApparatus();
        changed.activity = 5;
        changed.deadTime = 0;
        changed.restoreDefaults();
        QVERIFY(changed == realApparatus());
    }

    // Going to the real apparatus switches its background on, counts a new
    // version of the settings and ends a running measurement; going back
    // switches the background off. Settings equal to those in force change
    // nothing, not even a version.
    void switchingTheApparatus()
    {
        Experiment e;
        e.setField(1000);
        e.start();
        const lab::Versions before = e.versions();
        QVERIFY(e.setApparatus(realApparatus()));
        QCOMPARE(e.versions().settings, before.settings + 1);
        QVERIFY(!e.state().measurement.running);
        QVERIFY(e.snapshot(",").realApparatus);
        QVERIFY(e.state().options.background);
        QCOMPARE(e.state().options.backgroundRate, 0.3);
        const lab::Versions real = e.versions();
        QVERIFY(e.setApparatus(realApparatus()));
        QVERIFY(e.versions() == real);
        QVERIFY(e.setApparatus(ApparatusSettings{}));
        QVERIFY(!e.state().options.background);
        QVERIFY(!e.snapshot(",").realApparatus);
    }

    // The ideal apparatus after a visit to the real one is the ideal one as
    // it was: the same seed gives the same rows, pulse for pulse.
    void idealAfterTheRealIsUnchanged()
    {
        auto rows = [](bool visitReal) {
            Experiment e{model::PulseEngine(17)};
            if (visitReal) {
                e.setApparatus(realApparatus());
                e.setApparatus(ApparatusSettings{});
            }
            e.startScan({200, 2000, 300, 0, true});
            runToEnd(e);
            return e.series().rows();
        };
        QVERIFY(rows(true) == rows(false));
        QCOMPARE(rows(false).front().counter, model::Counter::Ideal);
    }

    void badSettingsChangeNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addRow("window below 0") << "windowThickness" << -0.1;
        QTest::addRow("window above 20 mg/cm²") << "windowThickness" << 20.5;
        QTest::addRow("window NaN") << "windowThickness" << std::nan("");
        QTest::addRow("Δp/p of 0") << "momentumWidth" << 0.0;
        QTest::addRow("Δp/p of 30 %%") << "momentumWidth" << 0.3;
        QTest::addRow("dead time below 0") << "deadTime" << -1e-6;
        QTest::addRow("dead time of 2 ms") << "deadTime" << 2e-3;
        QTest::addRow("dead time infinite") << "deadTime" << double(INFINITY);
        QTest::addRow("activity 0") << "activity" << 0.0;
        QTest::addRow("activity 20 MBq") << "activity" << 20000.0;
        QTest::addRow("activity NaN") << "activity" << std::nan("");
    }

    void badSettingsChangeNothing()
    {
        QFETCH(QString, field);
        QFETCH(double, value);
        Experiment e;
        e.setField(1000);
        e.start();
        const lab::Session before = e.session();
        const lab::Versions versions = e.versions();
        ApparatusSettings a = realApparatus();
        (field == "windowThickness" ? a.windowThickness
         : field == "momentumWidth" ? a.momentumWidth
         : field == "deadTime"      ? a.deadTime
                                    : a.activity) = value;
        QVERIFY(lab::firstBadValue(a) != lab::ApparatusValue::None);
        QVERIFY(!e.setApparatus(a));
        QVERIFY(e.session() == before);
        QVERIFY(e.versions() == versions);
        QVERIFY(e.state().measurement.running);
    }

    // The ranges' ends are taken.
    void rangesIncludeTheirEnds()
    {
        Experiment e;
        for (const auto &[window, width, dead, activity] :
             {std::tuple{0.0, lab::MinMomentumWidth, 0.0, lab::MinActivity},
              std::tuple{lab::MaxWindowThickness, lab::MaxMomentumWidth, lab::MaxDeadTime, lab::MaxActivity}}) {
            ApparatusSettings a = realApparatus();
            a.windowThickness = window;
            a.momentumWidth = width;
            a.deadTime = dead;
            a.activity = activity;
            QVERIFY(e.setApparatus(a));
            QVERIFY(e.state().apparatus == a);
        }
    }

    // --- the analysis of real data ------------------------------------------------

    // A row of the real counter: error √N/t, and net √(N + (σ_b·t)²)/t, the
    // background's scatter in N already.
    void realRowsCarryPoissonErrors()
    {
        model::SeriesRow row;
        row.counts = 390;
        row.seconds = 10;
        row.counter = model::Counter::Real;
        QCOMPARE(row.uncertainty(), std::sqrt(390.0) / 10);
        model::BackgroundEstimate b;
        b.measured = true;
        b.rate = 0.3;
        b.sigma = 0.05;
        QVERIFY(std::fabs(model::netUncertainty(row, b) - std::sqrt(390 + 0.5 * 0.5) / 10) < 1e-12);
        const lab::KuriePoint p = lab::kuriePoint("P-32", 0.8, 10, 390, true, b, model::Counter::Real);
        QVERIFY(p.usable());
        const double signal = 390 - 0.3 * 10;
        QVERIFY(std::fabs(p.sigmaK - p.k * std::sqrt(390 + 0.25) / (2 * signal)) < 1e-12 * p.k);
        // No ceiling: far above the ideal counter's 80/s the point is used.
        QVERIFY(lab::kuriePoint("P-32", 0.8, 10, 5000, true, {}, model::Counter::Real).usable());
        // No counts: the Poisson 90 % limit of ln 10 counts.
        const lab::KuriePoint zero = lab::kuriePoint("P-32", 0.8, 10, 0, true, {}, model::Counter::Real);
        QCOMPARE(zero.status, lab::PointStatus::ZeroCounts);
        QVERIFY(std::fabs(zero.kUpper * zero.kUpper * 10 * zero.denominator - std::log(10.0)) < 1e-9);
    }

    // The Kurie fit recovers P-32's endpoint from real data: each of 60
    // seeded sessions measures the background for 300 s and scans the
    // spectrum in steps of 50 at 10 s, and is fitted over the default range.
    // Measured (60 seeds, before the draws became the program's own
    // portable ones): mean Emax 1.7133 MeV, +0.0033 MeV (0.2 %) above the
    // table's 1.71, with a scatter of 0.0088 MeV between scans where each
    // fit states σ(Emax) = 0.0083 MeV (400 seeds: +0.0031, 0.0087, 0.0082);
    // with the portable draws the 60 seeds give 1.7163, and
    // build/guide_numbers 1.715 over 100.
    // Fitted to the noise-free rates the
    // same scan gives +0.0048 MeV: the momentum window smooths the spectrum
    // near the endpoint and lifts its tail (+0.0043 alone), the end window
    // and the dead time add +0.0005 each; the root of Poisson counts pulls
    // back a little. So the mean must lie within 0.010 MeV of 1.71, about one
    // scan's σ(Emax), and the stated errors must match the scatter (Poisson
    // weights; the ideal counter's N/2 would make them √2 too small).
    void kurieFitOfRealDataRecoversTheEndpoint()
    {
        constexpr int Seeds = 60;
        double sum = 0, sumSq = 0, stated = 0;
        for (int seed = 1; seed <= Seeds; ++seed) {
            Experiment e{model::PulseEngine(std::uint32_t(seed))};
            QVERIFY(e.setApparatus(realApparatus()));
            QVERIFY(e.startBackgroundMeasurement(300));
            runToEnd(e);
            int last = lab::FirstPosition;
            for (int p = lab::FirstPosition; p <= lab::LastPosition; ++p)
                if (model::WindowReachesSpectrum(e.state().loaded, model::DetectorEnergy(model::FluxDensity(e.state().loaded, p)),
                                                 ApparatusSettings::DefaultMomentumWidth))
                    last = p;
            QVERIFY(e.startScan({50, last, 50, 1, true}));
            runToEnd(e);
            const lab::Analysis &a = e.analysis();
            QVERIFY(a.fit.ok());
            sum += a.fit.eMax;
            sumSq += a.fit.eMax * a.fit.eMax;
            stated += a.fit.sigmaEMax;
        }
        const double mean = sum / Seeds, scatter = std::sqrt((sumSq - Seeds * mean * mean) / (Seeds - 1));
        const QString measured = QStringLiteral("mean Emax %1 MeV, scatter %2, stated σ %3")
                                     .arg(mean, 0, 'f', 4)
                                     .arg(scatter, 0, 'f', 4)
                                     .arg(stated / Seeds, 0, 'f', 4);
        qInfo("%s", qPrintable(measured));
        QVERIFY2(std::fabs(mean - 1.71) < 0.010, qPrintable(measured));
        QVERIFY2(scatter / (stated / Seeds) > 0.75 && scatter / (stated / Seeds) < 1.35, qPrintable(measured));
    }
};

QTEST_APPLESS_MAIN(TestApparatus)
#include "tst_apparatus.moc"
