/*
 * Checks the nuclide table, the formulas for field, energy, intensity and count rate, the
 * numbering and uncertainty of series rows, and rounding, against fixed numbers. Spectrum and rate
 * tests load a table row into a state of their own and pass it, with an energy or a slider
 * position, to free functions. QtTest runs the slot ending in _data first and then calls the test
 * of the same name once per row it added. The fixture has no data members, so a test cannot depend
 * on what another left behind.
 */
#include "nuclides.h"
#include "series.h"
#include "spectrum.h"

#include <QtTest>

#include <cmath>

using namespace model;

class TestModel : public QObject {
    Q_OBJECT

private:
    // The lookup result is dereferenced unchecked, so the id must be in the table; tests that
    // doubt an id check the pointer themselves. The state comes back by value, so a caller may
    // change its copy.
    static LoadedNuclide stateFor(const char *id)
    {
        LoadedNuclide s;
        LoadNuclideParameters(s, *nuclideById(id));
        return s;
    }

private slots:
    // No row is loaded here: a freshly constructed state must already hold the P-32 values.
    // kinematics relies on this when it takes ZDaughter from a default state.
    void startValuesArePhosphor()
    {
        const LoadedNuclide s;
        const NuclideParameters &p32 = *nuclideById("P-32");
        QCOMPARE(s.EMax, p32.EMax);
        QCOMPARE(s.ZDaughter, p32.ZDaughter);
        QCOMPARE(s.Activity, p32.Activity);
        QCOMPARE(s.FieldDivisor, p32.FieldDivisor);
    }

    void tableRows_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("eMax");
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("activity");
        QTest::addColumn<double>("divisor");
        QTest::addColumn<int>("smallChange");
        QTest::addColumn<int>("largeChange");
        // The row tag is also the id that tableRows looks up, so it must match the table exactly.
        // Divisor and steps go together: the rows with 10000 step by 1 and 10, those with 50000 or
        // 100000 by 10 and 100.
        QTest::addRow("H-3") << "Tritium (H-3)" << 0.0186 << 2.0 << 183976.0 << 100000.0 << 10 << 100;
        QTest::addRow("C-14") << "Kohlenstoff (C-14)" << 0.156 << 7.0 << 826.0 << 50000.0 << 10 << 100;
        QTest::addRow("P-32") << "Phosphor (P-32)" << 1.71 << 16.0 << 1.0 << 10000.0 << 1 << 10;
        QTest::addRow("Kr-85") << "Krypton (Kr-85)" << 0.687 << 37.0 << 8.7 << 10000.0 << 1 << 10;
        QTest::addRow("Ar-42") << "Argon (Ar-42)" << 0.599 << 19.0 << 19.4 << 10000.0 << 1 << 10;
        QTest::addRow("Ar-41") << "Argon (Ar-41)" << 1.198 << 19.0 << 2.82 << 10000.0 << 1 << 10;
        QTest::addRow("I-131") << "Jod (I-131)" << 0.6063 << 54.0 << 8.24 << 10000.0 << 1 << 10;
        QTest::addRow("Cs-137") << "Cäsium (Cs-137)" << 0.511 << 56.0 << 11.4 << 10000.0 << 1 << 10;
        QTest::addRow("Y-90") << "Yttrium (Y-90)" << 2.28 << 40.0 << 0.247 << 10000.0 << 1 << 10;
        QTest::addRow("Pb-210") << "Blei (Pb-210)" << 0.017 << 83.0 << 6935.4217 << 100000.0 << 10 << 100;
    }

    void tableRows()
    {
        // A failed QVERIFY returns from the slot, so a null row is never dereferenced below.
        const NuclideParameters *row = nuclideById(QTest::currentDataTag());
        QVERIFY(row);
        QFETCH(QString, caption);
        QCOMPARE(QString::fromUtf8(row->caption), caption);
        QFETCH(double, eMax);
        // QCOMPARE on doubles allows a relative difference of about 1e-12, so a changed digit in
        // the table still fails.
        QCOMPARE(row->EMax, eMax);
        QFETCH(double, z);
        QCOMPARE(row->ZDaughter, z);
        QFETCH(double, activity);
        QCOMPARE(row->Activity, activity);
        QFETCH(double, divisor);
        QCOMPARE(row->FieldDivisor, divisor);
        QFETCH(int, smallChange);
        QCOMPARE(row->smallChange, smallChange);
        QFETCH(int, largeChange);
        QCOMPARE(row->largeChange, largeChange);
    }

    // Detector energy and count rate at the counter for a slider position.
    void detectorEnergyAndRate_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("tesla");
        QTest::addColumn<double>("energy");
        QTest::addColumn<double>("energyTolerance");
        QTest::addColumn<double>("expectedRate");
        // The column type must match the streamed value exactly, hence the L suffix on the rounded
        // rates.
        QTest::addColumn<long>("roundedRate");
        // The field is position over the nuclide's divisor: 1000 / 10000 = 0.1 for P-32, and 812 /
        // 100000 = 0.00812 for H-3.
        QTest::addRow("P-32 at 1000") << "P-32" << 1000 << 0.1 << 0.523948 << 1e-6 << 389.3 << 389L;
        QTest::addRow("P-32 at 20") << "P-32" << 20 << 0.002 << 0.000317 << 1e-6 << 112.4 << 112L;
        // The energy 2.2369 lies above the endpoint 1.71, and the expected rate there is not zero.
        // The energy is given to four decimals only, hence the wider tolerance.
        QTest::addRow("P-32 at 3000, above EMax") << "P-32" << 3000 << 0.3 << 2.2369 << 1e-4 << 586.8 << 587L;
        QTest::addRow("H-3 at 812") << "H-3" << 812 << 0.00812 << 0.005199 << 1e-6 << 339.4 << 339L;
    }

    void detectorEnergyAndRate()
    {
        QFETCH(QString, nuclide);
        QFETCH(int, position);
        QFETCH(double, energyTolerance);
        const LoadedNuclide s = stateFor(nuclide.toUtf8().constData());
        const double B = FluxDensity(s, position);
        QFETCH(double, tesla);
        QCOMPARE(B, tesla);
        const double Ek = DetectorEnergy(B);
        QFETCH(double, energy);
        QVERIFY2(std::fabs(Ek - energy) <= energyTolerance, qPrintable(QString::number(Ek, 'g', 10)));
        const double rate = CountRateAt(s, Ek);
        QFETCH(double, expectedRate);
        // Expected rates carry one decimal, which alone may be off by 0.05; 0.06 leaves a little
        // room beyond that.
        QVERIFY2(std::fabs(rate - expectedRate) < 0.06, qPrintable(QString::number(rate, 'g', 10)));
        QFETCH(long, roundedRate);
        QCOMPARE(roundEven(rate), roundedRate);
        // The rate is the spectral intensity scaled, to rounding.
        QVERIFY(std::fabs(rate - RateScale * SpectralIntensity(s, Ek)) < 1e-9 * rate);
    }

    void intensityVanishesAtEndpointAndPeaksNearTwo_data()
    {
        QTest::addColumn<QString>("nuclide");
        // Looping over the table itself covers a newly added nuclide without a change here.
        for (const auto &n : Nuclides)
            QTest::addRow("%s", n.id) << QString::fromUtf8(n.id);
    }

    // The colour mapping of the picture relies on every peak being about 2.
    void intensityVanishesAtEndpointAndPeaksNearTwo()
    {
        QFETCH(QString, nuclide);
        const LoadedNuclide s = stateFor(nuclide.toUtf8().constData());
        // Against 0.0 the fuzzy comparison of QCOMPARE has no slack, so the intensity at the
        // endpoint must be exactly zero.
        QCOMPARE(SpectralIntensity(s, s.EMax), 0.0);
        double peak = 0;
        // Samples 400 equal steps, leaving out energy zero and ending on the endpoint. For P-32 a
        // step is 1.71 / 400 = 0.004275, the energy at which the check below expects 0.570.
        for (int n = 1; n <= 400; ++n)
            peak = std::max(peak, SpectralIntensity(s, n * s.EMax / 400));
        QVERIFY2(peak >= 1.90 && peak <= 2.01, qPrintable(QString::number(peak)));
        if (nuclide == "P-32") {
            QVERIFY(std::fabs(SpectralIntensity(s, s.EMax / 400) - 0.570) < 0.0005);
            QVERIFY(std::fabs(peak - 1.997) < 0.0005);
        }
    }

    // Each row's Fermi factor takes the charge of the daughter nucleus:
    // helium's for tritium, bismuth's for lead.
    void daughterCharge_data()
    {
        QTest::addColumn<QString>("nuclide");
        for (const auto &n : Nuclides)
            QTest::addRow("%s", n.id) << QString::fromUtf8(n.id);
    }

    void daughterCharge()
    {
        const NuclideParameters *row = nuclideById(QTest::currentDataTag());
        QVERIFY(row);
        // Beta-minus decay turns a neutron into a proton, so the daughter's charge is one higher:
        // 1 + 1 = 2 for tritium, 82 + 1 = 83 for lead.
        QCOMPARE(row->ZDaughter, double(row->atomicNumber + 1));
    }

    // Lead's rate constant was rescaled when its daughter's charge went from
    // 82 to 83: the peak of its spectrum (as the Info page samples it) and
    // the rate at each point stay what they were, to 1e-7.
    void leadKeepsItsSpectrum()
    {
        const LoadedNuclide lead = stateFor("Pb-210");
        // Only charge and activity differ between the two states, and they offset each other:
        // 6935.4217 * 83 / 82 = 7020. This works because at lead's low energies the Fermi factor
        // is almost proportional to the charge.
        LoadedNuclide before = lead;
        before.ZDaughter = 82;
        before.Activity = 7020;
        const auto peak = [](const LoadedNuclide &s) {
            double p = 0;
            for (int n = 1; n <= 400; ++n)
                p = std::max(p, SpectralIntensity(s, n * s.EMax / 400));
            return p;
        };
        QVERIFY2(std::fabs(peak(lead) / peak(before) - 1) < 1e-7, qPrintable(QString::number(peak(lead), 'g', 10)));
        // The energies stay below lead's endpoint of 0.017, where both intensities would be zero
        // and the ratio undefined.
        for (const double e : {0.001, 0.005, 0.0085, 0.016})
            QVERIFY2(std::fabs(SpectralIntensity(lead, e) / SpectralIntensity(before, e) - 1) < 1e-7, qPrintable(QString::number(e)));
    }

    void kinematics()
    {
        // Cesium's endpoint equals the rest energy: gamma 2, beta sqrt(3)/2.
        QCOMPARE(Beta(RestEnergy), std::sqrt(0.75));
        // With gamma 2 the momentum is sqrt(2 * 2 - 1) = sqrt(3) rest energies, so Momentum
        // returns it in energy units.
        QCOMPARE(Momentum(RestEnergy), std::sqrt(3.0) * RestEnergy);
        // Far above the rest energy the Fermi factor tends to
        // x/(1-e^-x) * (1.002037 + 0.001427) with x = Z * 2pi/137.
        LoadedNuclide s;
        // The default state supplies the charge 16, so x is about 0.73. At energy 1e6 beta is
        // practically 1 and drops out of x.
        const double x = s.ZDaughter * TwoPiAlpha;
        QVERIFY(std::fabs(FermiFactor(s, 1e6) - x / (1 - std::exp(-x)) * (FermiA + FermiB)) < 1e-9);
    }

    // What the counter shows on average per second: 80 * min(1, (R + 1)/800).
    void expectedDisplayedRate_data()
    {
        QTest::addColumn<double>("energy");
        QTest::addColumn<double>("expected");
        // R is the rounded rate: 389.3 becomes 389, and 80 * 390 / 800 = 39.0. Unrounded it would
        // give 39.03 and miss the 1e-9 tolerance.
        QTest::addRow("P-32 at 0.1 T: R = 389") << DetectorEnergy(0.1) << 39.0;
        QTest::addRow("P-32 at 0.3 T, above EMax: R = 587") << DetectorEnergy(0.3) << 58.8;
        // The added 1 keeps the result above zero even without any rate: 80 * 1 / 800 = 0.1. The
        // cap at 80 would need R = 799, which none of these rows reaches.
        QTest::addRow("P-32 at EMax: R = 0") << 1.71 << 0.1;
    }

    void expectedDisplayedRate()
    {
        QFETCH(double, energy);
        QFETCH(double, expected);
        const LoadedNuclide s = stateFor("P-32");
        QVERIFY(std::fabs(ExpectedDisplayedRate(s, energy) - expected) < 1e-9);
    }

    void seriesRowsAreNumberedWithRates()
    {
        MeasurementSeries series;
        SeriesRow row;
        row.counts = 390;
        row.seconds = 10;
        // The same row is added twice, so the number must come from the series and not from the
        // caller's row.
        QCOMPARE(series.add(row).number, 1);
        QCOMPARE(series.add(row).number, 2);
        QCOMPARE(series.rows()[1].rate(), 39.0);
        // The counter shows half the fired trials: its count scatters by
        // √((N/2)·(1 − q) + 1/8) with q = N/(80·t), not √N; a background
        // count is Poisson's.
        QVERIFY(std::fabs(series.rows()[1].uncertainty() - std::sqrt(195 * (1 - 390.0 / 800) + 0.125) / 10) < 1e-12);
        // The flag alone selects the formula: the same 390 counts in 10 s give about 1.97 as
        // background, but about 1.00 as a counter reading, where q = 390 / 800 = 0.4875.
        SeriesRow background = row;
        background.background = true;
        QVERIFY(std::fabs(background.uncertainty() - std::sqrt(390.0) / 10) < 1e-12);
        series.clear();
        QCOMPARE(series.add(row).number, 1);
        // Zero counts are a case of their own: the counter formula would leave sqrt(1/8) / 10, but
        // the uncertainty must be 0.
        row.counts = 0;
        QCOMPARE(row.uncertainty(), 0.0);
    }

    void roundingTiesGoToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<long>("expected");
        // Ties go to the even neighbour, so 0.5 gives 0 and 2.5 gives 2, where std::lround would
        // give 1 and 3. The last row lies just above a tie and must round up.
        QTest::addRow("0.5") << 0.5 << 0L;
        QTest::addRow("1.5") << 1.5 << 2L;
        QTest::addRow("2.5") << 2.5 << 2L;
        QTest::addRow("-0.5") << -0.5 << 0L;
        QTest::addRow("-1.5") << -1.5 << -2L;
        QTest::addRow("2.5000001") << 2.5000001 << 3L;
    }

    void roundingTiesGoToEven()
    {
        QFETCH(double, value);
        QFETCH(long, expected);
        QCOMPARE(roundEven(value), expected);
    }
};

// Runs the tests without an application object, so tests added here cannot rely on an event loop
// or widgets.
QTEST_APPLESS_MAIN(TestModel)
#include "tst_model.moc"
