#include "analysis.h"
#include "analysistext.h"
#include "counter.h"
#include "nuclides.h"
#include "simulated_scan.h"
#include "spectrum.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace lab;

namespace {

// The model's count rate before the counter, for the noise-free points.
double modelRate(const char *nuclide, double E)
{
    model::LoadedNuclide s;
    model::LoadNuclideParameters(s, *model::nuclideById(nuclide));
    return model::CountRateAt(s, E);
}

// What the counter shows on average in t seconds, min(80, (R + 1)/10) per
// second, with R not rounded: the spectrum exactly, plus the counter's
// offset, up to its ceiling. strength scales the source.
double noiseFreeCounts(const char *nuclide, double E, double seconds, double strength = 1)
{
    return seconds * std::min(80.0, (strength * modelRate(nuclide, E) + 1) / 10);
}

bool allFinite(const LineFit &f)
{
    for (double v : {f.a, f.b, f.varA, f.varB, f.covAB, f.chi2, f.chi2PerNdf, f.eMax, f.sigmaEMax})
        if (!std::isfinite(v))
            return false;
    return true;
}

bool allFinite(const KuriePoint &p)
{
    for (double v : {p.energy, p.rate, p.k, p.sigmaK, p.kUpper, p.denominator, p.seconds})
        if (!std::isfinite(v))
            return false;
    return true;
}

// Every k-th position where the tube is reached, about `count` of them.
std::vector<int> scanPositions(const char *nuclide, size_t count)
{
    const std::vector<int> all = reachedPositions(nuclide);
    const size_t k = std::max<size_t>(1, all.size() / count);
    std::vector<int> chosen;
    for (size_t i = k / 2; i < all.size(); i += k)
        chosen.push_back(all[i]);
    return chosen;
}

// Pulls (Emax_fit − Emax)/σ and χ²/ndf over many scans.
struct Tally {
    double sum = 0, sum2 = 0, chi2 = 0;
    int fits = 0;

    void add(const LineFit &f, double eMax)
    {
        const double pull = (f.eMax - eMax) / f.sigmaEMax;
        sum += pull;
        sum2 += pull * pull;
        chi2 += f.chi2PerNdf;
        ++fits;
    }
    double mean() const { return sum / fits; }
    double spread() const { return std::sqrt(std::max(0.0, sum2 / fits - mean() * mean())); }
    double chi2PerNdf() const { return chi2 / fits; }

    // Bounds for 60 scans a nuclide: the standard error of the mean pull is
    // 0.13, of its spread 0.09, of χ²/ndf about 0.03. The fitted Emax itself
    // lies a little low for some nuclides (Kr-85: mean pulls −0.25 and −0.41
    // in two independent sets of 60 scans), so the mean's bound allows that
    // bias and three standard errors; the wrong weightings fail by their
    // spread and χ²/ndf.
    bool withinBounds() const
    {
        return std::fabs(mean()) <= 0.6 && spread() >= 0.65 && spread() <= 1.35 && chi2PerNdf() >= 0.88
            && chi2PerNdf() <= 1.12;
    }
    QString text() const
    {
        return QStringLiteral("pull mean %1, spread %2, chi2/ndf %3")
            .arg(mean(), 0, 'f', 3)
            .arg(spread(), 0, 'f', 3)
            .arg(chi2PerNdf(), 0, 'f', 3);
    }
};

// The same points with another σ(K), from N and t.
template <typename Sigma>
LineFit refit(const Analysis &a, Sigma sigma)
{
    std::vector<XYS> xys;
    for (const auto &p : a.points)
        if (p.usable() && p.energy >= a.range.lo && p.energy <= a.range.hi)
            xys.push_back({p.energy, p.k, sigma(p)});
    return fitLine(xys);
}

double countsOf(const KuriePoint &p) { return p.rate * p.seconds; }

// σ(K) = K·σ(N)/(2·(N − 0.1·t)) for a given σ(N).
double sigmaKFor(const KuriePoint &p, double sigmaN)
{
    return p.k * sigmaN / (2 * (countsOf(p) - counterOffsetRate() * p.seconds));
}

KuriePoint usableAt(double energy)
{
    KuriePoint p;
    p.energy = energy;
    p.rate = 10;
    p.seconds = 10;
    p.k = 1;
    p.sigmaK = 0.1;
    p.status = PointStatus::Usable;
    return p;
}

} // namespace

class TestAnalysis : public QObject {
    Q_OBJECT

private slots:
    void noiseFreePointsGiveTheTableEndpoint_data()
    {
        QTest::addColumn<QString>("nuclide");
        for (const auto &n : model::Nuclides)
            QTest::addRow("%s", n.id) << QString::fromUtf8(n.id);
    }

    // K = √(20/s · k)·(Emax − E) exactly, when the counter shows its mean.
    void noiseFreePointsGiveTheTableEndpoint()
    {
        QFETCH(QString, nuclide);
        const std::string id = nuclide.toStdString();
        const model::NuclideParameters &n = *model::nuclideById(id.c_str());
        std::vector<KuriePoint> points;
        for (const auto &row : simulateScan(id, 1, scanPositions(id.c_str(), 60))) {
            points.push_back(kuriePoint(id, row.energy, 10, noiseFreeCounts(id.c_str(), row.energy, 10)));
            QVERIFY(points.back().usable());
        }
        const FitRange range = defaultFitRange(points);
        const LineFit fit = fitKurie(points, range);
        QVERIFY(fit.ok());
        QVERIFY(fit.points >= 10);
        QVERIFY2(std::fabs(fit.eMax - n.EMax) < 1e-9, qPrintable(QString::number(fit.eMax, 'g', 17)));
        QVERIFY(std::fabs(fit.b + std::sqrt(20 * n.Activity)) < 1e-9 * std::sqrt(20 * n.Activity));
        QVERIFY(fit.chi2 < 1e-12);
    }

    // Up to the last point where the tube is reached the counter's offset
    // dominates; taken out before the root, the line stays exact there. Left
    // in, the tail bends the line up and pushes Emax out.
    void offsetIsTakenOutBeforeTheRoot_data()
    {
        QTest::addColumn<QString>("nuclide");
        for (const auto &n : model::Nuclides)
            QTest::addRow("%s", n.id) << QString::fromUtf8(n.id);
    }

    void offsetIsTakenOutBeforeTheRoot()
    {
        QFETCH(QString, nuclide);
        const std::string id = nuclide.toStdString();
        const double eMax = model::nuclideById(id.c_str())->EMax;
        std::vector<KuriePoint> points;
        std::vector<XYS> offsetLeftIn;
        for (const auto &row : simulateScan(id, 1, scanPositions(id.c_str(), 60))) {
            const double N = noiseFreeCounts(id.c_str(), row.energy, 10);
            points.push_back(kuriePoint(id, row.energy, 10, N));
            const KuriePoint &p = points.back();
            const double k = std::sqrt(N / 10 / p.denominator);
            offsetLeftIn.push_back({p.energy, k, k * std::sqrt(countVariance(N, 10)) / (2 * N)});
        }
        const LineFit fit = fitKurie(points, FitRange{0, eMax});
        QCOMPARE(fit.points, int(points.size()));
        QVERIFY2(std::fabs(fit.eMax - eMax) < 1e-9, qPrintable(QString::number(fit.eMax, 'g', 17)));
        const LineFit bent = fitLine(offsetLeftIn);
        // With 10 s points that is about one σ (0.76 to 1.7 σ); it grows with
        // the measuring time, as σ shrinks and the shift stays.
        const double shift = (bent.eMax - eMax) / bent.sigmaEMax;
        QVERIFY2(shift > 0.5, qPrintable(QStringLiteral("%1 sigma").arg(shift)));
    }

    // A source 4 times stronger drives the counter to its ceiling of 80/s
    // around the maximum: those points stay out, and the line is exact.
    void saturatedPointsStayOutOfTheFit_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addRow("P-32: the plateau in the middle") << "P-32";
        QTest::addRow("Cs-137: the plateau at the low end") << "Cs-137";
    }

    void saturatedPointsStayOutOfTheFit()
    {
        QFETCH(QString, nuclide);
        const std::string id = nuclide.toStdString();
        std::vector<KuriePoint> points;
        int saturated = 0;
        for (const auto &row : simulateScan(id, 1, scanPositions(id.c_str(), 60))) {
            points.push_back(kuriePoint(id, row.energy, 10, noiseFreeCounts(id.c_str(), row.energy, 10, 4)));
            saturated += points.back().status == PointStatus::Saturated;
        }
        QVERIFY(saturated >= 5);
        const FitRange range = defaultFitRange(points);
        const LineFit fit = fitKurie(points, range);
        QVERIFY(fit.ok());
        QVERIFY(fit.points >= 10);
        QVERIFY2(std::fabs(fit.eMax - model::nuclideById(id.c_str())->EMax) < 1e-9,
                 qPrintable(QString::number(fit.eMax, 'g', 17)));
    }

    // The counter shows half its fired trials: its scatter is not √N.
    void counterScatterIsTheVarianceUsed_data()
    {
        QTest::addColumn<int>("trialRate");
        QTest::addColumn<bool>("poissonTooWide");
        QTest::addRow("R = 1, near the endpoint") << 1 << true;
        QTest::addRow("R = 20, the tail of the fit range") << 20 << true;
        QTest::addRow("R = 100") << 100 << true;
        QTest::addRow("R = 400, the spectrum's maximum") << 400 << true;
        QTest::addRow("R = 790, near the ceiling") << 790 << true;
    }

    void counterScatterIsTheVarianceUsed()
    {
        QFETCH(int, trialRate);
        model::PulseEngine engine(std::uint32_t(17 + trialRate));
        constexpr int Measurements = 1000;
        double sum = 0, sum2 = 0;
        for (int m = 0; m < Measurements; ++m) {
            long pulses = 0;
            for (int tick = 0; tick < 100; ++tick)
                pulses += model::CountPulses(engine, trialRate);
            const double N = double(model::DisplayedCount(pulses));
            sum += N;
            sum2 += N * N;
        }
        const double mean = sum / Measurements;
        const double variance = (sum2 - sum * mean) / (Measurements - 1);
        const double used = countVariance(mean, 10);
        // The sample variance of 1000 values scatters by √(2/1000) = 4.5 %.
        QVERIFY2(std::fabs(variance / used - 1) < 0.15,
                 qPrintable(QStringLiteral("variance %1, used %2").arg(variance).arg(used)));
        QFETCH(bool, poissonTooWide);
        if (poissonTooWide)
            QVERIFY2(mean / variance > 1.5, qPrintable(QStringLiteral("N %1, variance %2").arg(mean).arg(variance)));
    }

    void pullsOfScansWithTheProgramsCounter_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<uint>("firstSeed");
        uint seed = 1;
        for (const auto &n : model::Nuclides) {
            QTest::addRow("%s", n.id) << QString::fromUtf8(n.id) << seed;
            seed += 1000;
        }
    }

    // Scans of about 48 points of 10 s each, 60 seeds a nuclide. The fit with
    // this counter's σ gives pulls of mean ≈ 0 and spread ≈ 1 and χ²/ndf ≈ 1;
    // a fit without weights, or with σ(K) from the wrong σ(N), does not.
    void pullsOfScansWithTheProgramsCounter()
    {
        QFETCH(QString, nuclide);
        QFETCH(uint, firstSeed);
        const std::string id = nuclide.toStdString();
        const double eMax = model::nuclideById(id.c_str())->EMax;
        const std::vector<int> positions = scanPositions(id.c_str(), 48);

        Tally right, unweighted, poisson, halfNoBinomial, halved;
        for (uint seed = firstSeed; seed < firstSeed + 60; ++seed) {
            const Analysis a = analyse(simulateScan(id, seed, positions), id);
            QVERIFY2(a.fit.ok(), qPrintable(QStringLiteral("seed %1").arg(seed)));
            QVERIFY(allFinite(a.fit));
            right.add(a.fit, eMax);
            unweighted.add(refit(a, [](const KuriePoint &) { return 1.0; }), eMax);
            poisson.add(refit(a, [](const KuriePoint &p) { return sigmaKFor(p, std::sqrt(countsOf(p))); }), eMax);
            halfNoBinomial.add(
                refit(a, [](const KuriePoint &p) { return sigmaKFor(p, std::sqrt(countsOf(p) / 2 + 1.0 / 8)); }),
                eMax);
            halved.add(refit(a, [](const KuriePoint &p) { return p.sigmaK / 2; }), eMax);
        }
        qInfo("%s: %s | unweighted: %s | sigma(N) = sqrt(N): %s | sqrt(N/2): %s | sigma(K)/2: %s", id.c_str(),
              qPrintable(right.text()), qPrintable(unweighted.text()), qPrintable(poisson.text()),
              qPrintable(halfNoBinomial.text()), qPrintable(halved.text()));
        QVERIFY2(right.withinBounds(), qPrintable(right.text()));
        QVERIFY2(!unweighted.withinBounds(), qPrintable(unweighted.text()));
        QVERIFY2(!poisson.withinBounds(), qPrintable(poisson.text()));
        QVERIFY2(!halfNoBinomial.withinBounds(), qPrintable(halfNoBinomial.text()));
        QVERIFY2(!halved.withinBounds(), qPrintable(halved.text()));
    }

    void defaultRangeLeavesOutMaximumAndTail_data()
    {
        QTest::addColumn<QString>("nuclide");
        for (const auto &n : model::Nuclides)
            QTest::addRow("%s", n.id) << QString::fromUtf8(n.id);
    }

    // From just above the spectrum's maximum to where the rate is still well
    // above the counter's offset of 0.1/s; its ends lie on usable points.
    void defaultRangeLeavesOutMaximumAndTail()
    {
        QFETCH(QString, nuclide);
        const std::string id = nuclide.toStdString();
        const std::vector<model::SeriesRow> rows = simulateScan(id, 5, scanPositions(id.c_str(), 100));
        const Analysis a = analyse(rows, id);
        QVERIFY(a.fit.ok());

        double peakEnergy = 0, peakRate = 0, lastEnergy = 0;
        bool loOnPoint = false, hiOnPoint = false;
        for (size_t i = 0; i < rows.size(); ++i) {
            const double rate = modelRate(id.c_str(), rows[i].energy);
            if (rate > peakRate) {
                peakRate = rate;
                peakEnergy = rows[i].energy;
            }
            lastEnergy = std::max(lastEnergy, rows[i].energy);
            loOnPoint |= a.points[i].usable() && a.points[i].energy == a.range.lo;
            hiOnPoint |= a.points[i].usable() && a.points[i].energy == a.range.hi;
        }
        QVERIFY(loOnPoint && hiOnPoint);
        // It starts at the maximum: above it, or where the rate is still
        // within 3 % of it (tops as flat as iodine's), and well before the end.
        QVERIFY2(a.range.lo >= peakEnergy || modelRate(id.c_str(), a.range.lo) >= 0.97 * peakRate,
                 qPrintable(QStringLiteral("from %1, maximum at %2").arg(a.range.lo).arg(peakEnergy)));
        QVERIFY(a.range.lo <= peakEnergy + 0.25 * (lastEnergy - peakEnergy));
        // The model's rate at the upper end is many times the offset.
        const double displayedAtEnd = (modelRate(id.c_str(), a.range.hi) + 1) / 10;
        QVERIFY2(displayedAtEnd >= 5 * counterOffsetRate(), qPrintable(QString::number(displayedAtEnd)));
        QVERIFY(a.range.hi < lastEnergy);
    }

    // Where the default range starts, to the point: at the first point above
    // the spectrum's maximum. Noise-free points at about 60 positions, where
    // the maximum averaged over neighbours lies on the model's highest point
    // for every nuclide. A single point counting high next to the maximum
    // does not move the start (taking the single highest point would), and
    // neither does the order in which the rows were measured.
    void defaultRangeStartsRightAboveTheMaximum_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<int>("highAt");      // offset from the maximum of the point counting high
        QTest::addColumn<double>("factor");   // how much it counts high; 1: not at all
        QTest::addColumn<bool>("downwards");  // rows in falling energy
        for (const auto &n : model::Nuclides)
            QTest::addRow("%s", n.id) << QString::fromUtf8(n.id) << 0 << 1.0 << false;
        QTest::addRow("P-32, the point just above the maximum a fifth high") << "P-32" << 1 << 1.2 << false;
        QTest::addRow("P-32, the point two below the maximum a fifth high") << "P-32" << -2 << 1.2 << false;
        QTest::addRow("Y-90, the point just above the maximum a fifth high") << "Y-90" << 1 << 1.2 << false;
        QTest::addRow("Cs-137, maximum at the first point, the second a fifth high") << "Cs-137" << 1 << 1.2 << false;
        QTest::addRow("Kr-85, measured downwards") << "Kr-85" << 0 << 1.0 << true;
    }

    void defaultRangeStartsRightAboveTheMaximum()
    {
        QFETCH(QString, nuclide);
        QFETCH(int, highAt);
        QFETCH(double, factor);
        QFETCH(bool, downwards);
        const std::string id = nuclide.toStdString();
        std::vector<double> energies;
        for (const auto &row : simulateScan(id, 1, scanPositions(id.c_str(), 60)))
            energies.push_back(row.energy);
        QVERIFY(std::is_sorted(energies.begin(), energies.end()));
        long top = 0;
        for (size_t i = 0; i < energies.size(); ++i)
            if (modelRate(id.c_str(), energies[i]) > modelRate(id.c_str(), energies[size_t(top)]))
                top = long(i);
        QVERIFY(top + 1 < long(energies.size()) && top + highAt >= 0);

        std::vector<KuriePoint> points;
        for (size_t i = 0; i < energies.size(); ++i) {
            const double high = long(i) == top + highAt ? factor : 1;
            points.push_back(kuriePoint(id, energies[i], 10, high * noiseFreeCounts(id.c_str(), energies[i], 10)));
            QVERIFY(points.back().usable());
        }
        if (downwards)
            std::reverse(points.begin(), points.end());
        const FitRange range = defaultFitRange(points);
        const double expected = energies[size_t(top + 1)];
        QVERIFY2(range.lo == expected, qPrintable(QStringLiteral("starts at %1 MeV, expected %2 MeV; the maximum at %3 MeV")
                                                      .arg(range.lo, 0, 'g', 9)
                                                      .arg(expected, 0, 'g', 9)
                                                      .arg(energies[size_t(top)], 0, 'g', 9)));
        QVERIFY(range.hi > range.lo);
        QVERIFY(fitKurie(points, range).ok());
    }

    // Rows the fit must not take, and why.
    void pointStatus_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("energy");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<long>("counts");
        QTest::addColumn<int>("status");
        const double nan = std::nan("");
        const auto S = [](PointStatus s) { return int(s); };
        QTest::addRow("counted: usable") << "P-32" << 0 << 1.0 << 10.0 << 120L << S(PointStatus::Usable);
        QTest::addRow("tube reached at 1000: usable") << "P-32" << 1000 << 0.523948 << 10.0 << 390L << S(PointStatus::Usable);
        QTest::addRow("tube not reached at position 1") << "P-32" << 1 << 0.01 << 10.0 << 0L << S(PointStatus::NotReached);
        QTest::addRow("no counts") << "P-32" << 0 << 1.6 << 10.0 << 0L << S(PointStatus::ZeroCounts);
        QTest::addRow("one count in 10 s: the offset alone") << "P-32" << 0 << 1.7 << 10.0 << 1L << S(PointStatus::AtOffset);
        QTest::addRow("two counts in 10 s: above the offset") << "P-32" << 0 << 1.7 << 10.0 << 2L << S(PointStatus::Usable);
        QTest::addRow("75/s: near the ceiling") << "P-32" << 0 << 1.0 << 10.0 << 750L << S(PointStatus::Saturated);
        QTest::addRow("80/s: every trial fired") << "P-32" << 0 << 1.0 << 20.0 << 1600L << S(PointStatus::Saturated);
        QTest::addRow("no measuring time") << "P-32" << 0 << 1.0 << 0.0 << 10L << S(PointStatus::NoTime);
        QTest::addRow("NaN energy") << "P-32" << 0 << nan << 10.0 << 10L << S(PointStatus::NotFinite);
        QTest::addRow("infinite time") << "P-32" << 0 << 1.0 << double(INFINITY) << 10L << S(PointStatus::NotFinite);
        QTest::addRow("energy zero: no momentum") << "P-32" << 0 << 0.0 << 10.0 << 10L << S(PointStatus::NotFinite);
        QTest::addRow("negative counts") << "P-32" << 0 << 1.0 << 10.0 << -3L << S(PointStatus::NotFinite);
        QTest::addRow("unknown nuclide") << "Xx-1" << 0 << 1.0 << 10.0 << 10L << S(PointStatus::NotFinite);
    }

    void pointStatus()
    {
        QFETCH(QString, nuclide);
        QFETCH(int, position);
        QFETCH(double, energy);
        QFETCH(double, seconds);
        QFETCH(long, counts);
        QFETCH(int, status);
        model::SeriesRow row;
        row.nuclide = nuclide.toStdString();
        row.position = position;
        row.energy = energy;
        row.seconds = seconds;
        row.counts = counts;
        const KuriePoint p = kuriePoint(row);
        QCOMPARE(int(p.status), status);
        QVERIFY(allFinite(p));
        QCOMPARE(p.usable(), p.k > 0 && p.sigmaK > 0);
        QCOMPARE(p.status == PointStatus::ZeroCounts, p.kUpper > 0);
    }

    // N = 0 (at most one fired trial) is shown with the signal at the limit
    // a tenth as often as with the offset alone.
    void zeroCountsGiveANinetyPercentLimit_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addRow("5 s") << 5.0;
        QTest::addRow("10 s") << 10.0;
        QTest::addRow("20 s: the offset alone shows N = 0 only in one of ten") << 20.0;
        QTest::addRow("60 s") << 60.0;
    }

    void zeroCountsGiveANinetyPercentLimit()
    {
        QFETCH(double, seconds);
        const KuriePoint p = kuriePoint("P-32", 1.65, seconds, 0);
        QCOMPARE(p.status, PointStatus::ZeroCounts);
        const double signal = p.kUpper * p.kUpper * p.denominator * seconds;
        const double offset = counterOffsetRate() * seconds;
        const double trials = 160 * seconds;
        const auto zeroShown = [trials](double meanCounts) {
            const double q = 2 * meanCounts / trials;
            return std::pow(1 - q, trials) + trials * q * std::pow(1 - q, trials - 1);
        };
        const double ratio = zeroShown(signal + offset) / zeroShown(offset);
        QVERIFY2(std::fabs(ratio - 0.1) < 0.002, qPrintable(QString::number(ratio)));
    }

    void noFit_data()
    {
        QTest::addColumn<QVector<double>>("energies");
        QTest::addColumn<QVector<double>>("counts");
        QTest::addColumn<int>("status");
        const double nan = std::nan("");
        const auto S = [](FitStatus s) { return int(s); };
        QTest::addRow("no rows") << QVector<double>{} << QVector<double>{} << S(FitStatus::TooFewPoints);
        QTest::addRow("one point") << QVector<double>{1.0} << QVector<double>{200} << S(FitStatus::TooFewPoints);
        QTest::addRow("all counts zero") << QVector<double>{0.8, 1.0, 1.2, 1.4} << QVector<double>{0, 0, 0, 0}
                                         << S(FitStatus::TooFewPoints);
        QTest::addRow("one counted, the rest zero") << QVector<double>{0.8, 1.0, 1.2} << QVector<double>{300, 0, 0}
                                                    << S(FitStatus::TooFewPoints);
        QTest::addRow("two points at one energy") << QVector<double>{1.0, 1.0} << QVector<double>{200, 220}
                                                  << S(FitStatus::SameEnergy);
        QTest::addRow("rising with energy") << QVector<double>{0.8, 1.0, 1.2} << QVector<double>{50, 200, 400}
                                            << S(FitStatus::NotFalling);
        QTest::addRow("only the offset") << QVector<double>{1.5, 1.6, 1.7} << QVector<double>{1, 1, 0}
                                         << S(FitStatus::TooFewPoints);
        QTest::addRow("NaN energies") << QVector<double>{nan, nan, 1.0} << QVector<double>{300, 200, 100}
                                      << S(FitStatus::TooFewPoints);
    }

    // Without a line there is no Emax, and no NaN or infinity anywhere.
    void noFit()
    {
        QFETCH(QVector<double>, energies);
        QFETCH(QVector<double>, counts);
        QFETCH(int, status);
        std::vector<model::SeriesRow> rows;
        for (qsizetype i = 0; i < energies.size(); ++i) {
            model::SeriesRow row;
            row.nuclide = "P-32";
            row.energy = energies[i];
            row.seconds = 10;
            row.counts = long(counts[i]);
            rows.push_back(row);
        }
        for (const Analysis &a : {analyse(rows, "P-32"), analyse(rows, "P-32", FitRange{0, 10})}) {
            QCOMPARE(int(a.fit.status), status);
            QVERIFY(allFinite(a.fit));
            QVERIFY(std::isfinite(a.range.lo) && std::isfinite(a.range.hi));
            for (const auto &p : a.points)
                QVERIFY(allFinite(p));
            QVERIFY(QString::fromStdString(formatEMax(a.fit)).startsWith(QStringLiteral("Emax: keine Anpassung")));
            QCOMPARE(QString::fromStdString(formatChi2(a.fit)), QStringLiteral("χ²/f: –"));
        }
    }

    void fitLineRejectsWhatIsNotANumber_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("sigma");
        QTest::addRow("NaN value") << 1.0 << std::nan("") << 0.1;
        QTest::addRow("infinite energy") << double(INFINITY) << 1.0 << 0.1;
        QTest::addRow("zero sigma") << 1.0 << 1.0 << 0.0;
        QTest::addRow("NaN sigma") << 1.0 << 1.0 << std::nan("");
    }

    void fitLineRejectsWhatIsNotANumber()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, sigma);
        const LineFit f = fitLine({{0.5, 3, 0.1}, {0.7, 2, 0.1}, {x, y, sigma}});
        QCOMPARE(f.status, FitStatus::NotFinite);
        QVERIFY(allFinite(f));
    }

    // A line through two points: exact, nothing left for χ².
    void twoPointsFitWithoutDegreesOfFreedom()
    {
        const LineFit f = fitLine({{1.0, 2.0, 0.1}, {1.5, 1.0, 0.2}});
        QVERIFY(f.ok());
        QCOMPARE(f.ndf, 0);
        QCOMPARE(f.chi2PerNdf, 0.0);
        QVERIFY(std::fabs(f.eMax - 2.0) < 1e-12);
        QCOMPARE(QString::fromStdString(formatChi2(f)), QStringLiteral("χ²/f: –"));
    }

    // Emax = −a/b: its σ² = (σ²(a) + 2·Emax·cov + Emax²·σ²(b))/b², checked
    // against the scatter of Emax over many noisy copies of one line.
    void endpointUncertaintyMatchesItsScatter()
    {
        std::mt19937 engine(3);
        std::normal_distribution<double> noise(0, 1);
        const std::vector<double> x{0.2, 0.4, 0.5, 0.9, 1.1, 1.3};
        const std::vector<double> sigma{0.02, 0.05, 0.01, 0.03, 0.04, 0.08};
        double sum = 0, sum2 = 0, predicted = 0;
        constexpr int Copies = 4000;
        for (int c = 0; c < Copies; ++c) {
            std::vector<XYS> points;
            for (size_t i = 0; i < x.size(); ++i)
                points.push_back({x[i], 0.8 * (1.71 - x[i]) + sigma[i] * noise(engine), sigma[i]});
            const LineFit f = fitLine(points);
            QVERIFY(f.ok());
            sum += f.eMax;
            sum2 += f.eMax * f.eMax;
            predicted = f.sigmaEMax;
        }
        const double mean = sum / Copies;
        const double scatter = std::sqrt(sum2 / Copies - mean * mean);
        QVERIFY2(std::fabs(mean - 1.71) < 4 * scatter / std::sqrt(double(Copies)), qPrintable(QString::number(mean)));
        // σ(Emax) of the last copy: it varies with the fitted slope by a few %.
        QVERIFY2(std::fabs(scatter / predicted - 1) < 0.08,
                 qPrintable(QStringLiteral("scatter %1, predicted %2").arg(scatter).arg(predicted)));
    }

    void rangeEnds_data()
    {
        QTest::addColumn<int>("end");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("newLo");
        QTest::addColumn<double>("newHi");
        const int L = int(RangeEnd::Lower), U = int(RangeEnd::Upper);
        // Usable points at 0.1, 0.2, 0.3, 0.5, 0.6; the one at 0.4 is not.
        QTest::addRow("lower end one point up") << L << 0.2 << 0.6 << 1 << 0.3 << 0.6;
        QTest::addRow("upper end down skips the unusable point") << U << 0.1 << 0.5 << -1 << 0.1 << 0.3;
        QTest::addRow("lower end down stops at the first point") << L << 0.2 << 0.6 << -5 << 0.1 << 0.6;
        QTest::addRow("upper end up stops at the last point") << U << 0.1 << 0.5 << 3 << 0.1 << 0.6;
        QTest::addRow("lower end stops at the upper end") << L << 0.2 << 0.3 << 2 << 0.3 << 0.3;
        QTest::addRow("upper end stops at the lower end") << U << 0.3 << 0.5 << -3 << 0.3 << 0.3;
        QTest::addRow("an end between points lands on the next one up") << L << 0.25 << 0.6 << 1 << 0.3 << 0.6;
        QTest::addRow("an end between points lands on the next one down") << U << 0.1 << 0.45 << -1 << 0.1 << 0.3;
    }

    void rangeEnds()
    {
        QFETCH(int, end);
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(int, steps);
        std::vector<KuriePoint> points{usableAt(0.5), usableAt(0.1), usableAt(0.3), usableAt(0.6), usableAt(0.2)};
        KuriePoint unusable = usableAt(0.4);
        unusable.status = PointStatus::ZeroCounts;
        points.push_back(unusable);
        const FitRange r = stepRangeEnd(points, FitRange{lo, hi}, RangeEnd(end), steps);
        QFETCH(double, newLo);
        QFETCH(double, newHi);
        QCOMPARE(r.lo, newLo);
        QCOMPARE(r.hi, newHi);
    }

    void rangeEndDroppedByTheMouse_data()
    {
        QTest::addColumn<int>("end");
        QTest::addColumn<double>("at");
        QTest::addColumn<double>("newLo");
        QTest::addColumn<double>("newHi");
        const int L = int(RangeEnd::Lower), U = int(RangeEnd::Upper);
        QTest::addRow("lower end snaps to the nearest point") << L << 0.27 << 0.3 << 0.5;
        QTest::addRow("upper end at an unusable point snaps to the nearest usable one") << U << 0.39 << 0.2 << 0.3;
        QTest::addRow("lower end dropped above the upper end stops there") << L << 0.58 << 0.5 << 0.5;
        QTest::addRow("upper end dropped beyond the last point") << U << 9.0 << 0.2 << 0.6;
    }

    void rangeEndDroppedByTheMouse()
    {
        QFETCH(int, end);
        QFETCH(double, at);
        std::vector<KuriePoint> points{usableAt(0.1), usableAt(0.2), usableAt(0.3), usableAt(0.5), usableAt(0.6)};
        KuriePoint unusable = usableAt(0.4);
        unusable.status = PointStatus::Saturated;
        points.push_back(unusable);
        const FitRange r = setRangeEnd(points, FitRange{0.2, 0.5}, RangeEnd(end), at);
        QFETCH(double, newLo);
        QFETCH(double, newHi);
        QCOMPARE(r.lo, newLo);
        QCOMPARE(r.hi, newHi);
    }

    // The range set by hand is the range fitted.
    void explicitRangeChoosesThePoints()
    {
        const std::string id = "Ar-41";
        const std::vector<model::SeriesRow> rows = simulateScan(id, 9, scanPositions(id.c_str(), 60));
        const Analysis wide = analyse(rows, id);
        const Analysis narrow = analyse(rows, id, FitRange{wide.range.lo, (wide.range.lo + wide.range.hi) / 2});
        QVERIFY(wide.fit.ok() && narrow.fit.ok());
        QVERIFY(narrow.fit.points < wide.fit.points);
        QVERIFY(narrow.fit.sigmaEMax > wide.fit.sigmaEMax);
    }

    void resultText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("sigma");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QString>("text");
        QTest::addRow("German") << 1.71234 << 0.0352 << QChar(',') << "1,712 ± 0,035";
        QTest::addRow("English") << 1.71234 << 0.0352 << QChar('.') << "1.712 ± 0.035";
        QTest::addRow("uncertainty rounds up a digit") << 0.61849 << 0.00996 << QChar(',') << "0,618 ± 0,010";
        QTest::addRow("large uncertainty") << 0.6063 << 0.21 << QChar(',') << "0,61 ± 0,21";
        QTest::addRow("tiny values of tritium") << 0.018612 << 0.000234 << QChar(',') << "0,01861 ± 0,00023";
        QTest::addRow("uncertainty above ten") << 1234.5 << 56.0 << QChar(',') << "1234 ± 56";
        QTest::addRow("uncertainty in the hundreds") << 12346.0 << 351.0 << QChar(',') << "12350 ± 350";
        QTest::addRow("no minus zero") << -0.0001 << 0.02 << QChar(',') << "0,000 ± 0,020";
        QTest::addRow("negative value") << -0.0345 << 0.0123 << QChar(',') << "-0,035 ± 0,012";
        QTest::addRow("no uncertainty") << 1.71 << 0.0 << QChar(',') << "1,71";
        QTest::addRow("no value") << std::nan("") << 0.1 << QChar(',') << "–";
    }

    void resultText()
    {
        QFETCH(double, value);
        QFETCH(double, sigma);
        QFETCH(QChar, decimal);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(formatWithUncertainty(value, sigma, char(decimal.unicode()))), text);
    }

    void fitTexts()
    {
        LineFit f;
        f.status = FitStatus::Ok;
        f.eMax = 1.71234;
        f.sigmaEMax = 0.0352;
        f.ndf = 23;
        f.chi2PerNdf = 1.0666;
        QCOMPARE(QString::fromStdString(formatEMax(f)), QStringLiteral("Emax = 1,712 ± 0,035 MeV"));
        QCOMPARE(QString::fromStdString(formatEMax(f, '.')), QStringLiteral("Emax = 1.712 ± 0.035 MeV"));
        QCOMPARE(QString::fromStdString(formatChi2(f)), QStringLiteral("χ²/f = 1,07 (f = 23)"));
    }

    // The copy on the series page: each row in its own nuclide.
    void eachRowInItsOwnNuclide_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<double>("energy");
        QTest::addRow("P-32") << "P-32" << 1.2;
        QTest::addRow("C-14") << "C-14" << 0.1;
        QTest::addRow("Cs-137") << "Cs-137" << 0.3;
    }

    void eachRowInItsOwnNuclide()
    {
        QFETCH(QString, nuclide);
        QFETCH(double, energy);
        const std::string id = nuclide.toStdString();
        const model::NuclideParameters &n = *model::nuclideById(id.c_str());
        const double counts = noiseFreeCounts(id.c_str(), energy, 1000);
        const KuriePoint p = kuriePoint(id, energy, 1000, counts);
        QVERIFY(p.usable());
        const double line = std::sqrt(20 * n.Activity) * (n.EMax - energy);
        QVERIFY2(std::fabs(p.k / line - 1) < 1e-12, qPrintable(QString::number(p.k / line)));
        // Rounded to whole counts as a row holds them, it stays within σ(K).
        model::SeriesRow row;
        row.nuclide = id;
        row.energy = energy;
        row.seconds = 1000;
        row.counts = std::lrint(counts);
        const KuriePoint fromRow = kuriePoint(row);
        QVERIFY(std::fabs(fromRow.k - line) < fromRow.sigmaK);
        const KurieCells cells = kurieCells(row);
        QCOMPARE(QString::fromStdString(cells.k), QString::number(fromRow.k, 'g', 6).replace('.', ','));
        QCOMPARE(QString::fromStdString(cells.sigmaK), QString::number(fromRow.sigmaK, 'g', 6).replace('.', ','));
        // In a series of another nuclide the row is only shown.
        QCOMPARE(kuriePoints({row}, id == "P-32" ? "C-14" : "P-32").front().status, PointStatus::OtherNuclide);
    }

    void exportCellsStayEmptyForRowsNotFitted()
    {
        model::SeriesRow row;
        row.nuclide = "P-32";
        row.energy = 1.6;
        row.seconds = 10;
        const KurieCells cells = kurieCells(row);
        QVERIFY(cells.k.empty() && cells.sigmaK.empty());
        row.counts = 40;
        QVERIFY(kurieCells(row, '.').k.find('.') != std::string::npos);
    }

    // The scan measures only where the tube is reached, as the counter does,
    // and a seed repeats it.
    void scanMeasuresWhereTheTubeIsReached()
    {
        const std::vector<int> positions{1, 500, 1000, 2000, 3200};
        const std::vector<model::SeriesRow> a = simulateScan("P-32", 42, positions);
        QCOMPARE(a.size(), size_t(3));
        QCOMPARE(a[0].position, 500);
        QCOMPARE(a[2].position, 2000);
        QCOMPARE(a[2].number, 3);
        QCOMPARE(a[1].tesla, 0.1);
        QVERIFY(std::fabs(a[1].energy - 0.523948) < 1e-6);
        QCOMPARE(a[1].seconds, 10.0);
        // R = 389 at 0.1 T: 39 counts a second on average.
        QVERIFY2(std::fabs(a[1].counts - 390) < 5 * std::sqrt(countVariance(390, 10)),
                 qPrintable(QString::number(a[1].counts)));
        const std::vector<model::SeriesRow> b = simulateScan("P-32", 42, positions);
        const std::vector<model::SeriesRow> c = simulateScan("P-32", 43, positions);
        bool same = true, differs = false;
        for (size_t i = 0; i < a.size(); ++i) {
            same &= a[i].counts == b[i].counts;
            differs |= a[i].counts != c[i].counts;
        }
        QVERIFY(same);
        QVERIFY(differs);
        QVERIFY(simulateScan("Xx-1", 1, positions).empty());
    }
};

QTEST_APPLESS_MAIN(TestAnalysis)
#include "tst_analysis.moc"
