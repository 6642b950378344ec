// The draws that give every platform the same numbers for one seed: their
// distributions, and the numbers themselves for fixed seeds, which the
// browser's build must give as well as the desktop's.

#include "draws.h"

#include <QtTest>

#include <cmath>
#include <vector>

class TestDraws : public QObject {
    Q_OBJECT
private slots:
    // Each of n values about equally often: a chi-square test with a fixed
    // seed, at n values where the rejection matters (2³¹ + 1 rejects about
    // half the outputs) and where it does not.
    void uniformBelowIsUniform_data()
    {
        QTest::addColumn<quint32>("n");
        QTest::addRow("one value") << 1u;
        QTest::addRow("two") << 2u;
        QTest::addRow("the trials' 800") << 800u;
        QTest::addRow("ten nuclides") << 10u;
        QTest::addRow("2^31 + 1, half rejected") << 2147483649u;
    }

    void uniformBelowIsUniform()
    {
        QFETCH(quint32, n);
        std::mt19937 engine(2026);
        const int bins = int(std::min<quint32>(n, 800));
        const int draws = 400 * bins;
        std::vector<int> counted(bins, 0);
        for (int i = 0; i < draws; ++i) {
            const std::uint32_t v = model::uniformBelow(engine, n);
            QVERIFY(v < n);
            ++counted[std::size_t(std::uint64_t(v) * std::uint64_t(bins) / n)];
        }
        if (bins == 1)
            return;
        double chi2 = 0;
        const double expected = double(draws) / bins;
        for (const int c : counted)
            chi2 += (c - expected) * (c - expected) / expected;
        // Far beyond the 99.9 % point of chi-square with bins − 1 degrees of
        // freedom (about k + 3.1·√(2k) for large k, 10.8 for k = 1).
        const double k = bins - 1;
        QVERIFY2(chi2 < std::max(10.8, k + 3.1 * std::sqrt(2 * k)), qPrintable(QString::number(chi2)));
    }

    void uniformUnitIsInItsRange()
    {
        std::mt19937 engine(7);
        double sum = 0;
        constexpr int Draws = 100000;
        for (int i = 0; i < Draws; ++i) {
            const double u = model::uniformUnit(engine);
            QVERIFY(u >= 0 && u < 1);
            sum += u;
        }
        QVERIFY(std::abs(sum / Draws - 0.5) < 4 * std::sqrt(1.0 / 12 / Draws));
    }

    // Mean and variance both λ, within four standard errors, from a tiny
    // background to the real apparatus's hundreds per tick (cut into parts).
    void poissonHasMeanAndVarianceLambda_data()
    {
        QTest::addColumn<double>("lambda");
        QTest::addRow("background per tick") << 0.03;
        QTest::addRow("one") << 1.0;
        QTest::addRow("7.5") << 7.5;
        QTest::addRow("30, one part") << 30.0;
        QTest::addRow("31, two parts") << 31.0;
        QTest::addRow("450, fifteen parts") << 450.0;
    }

    void poissonHasMeanAndVarianceLambda()
    {
        QFETCH(double, lambda);
        std::mt19937 engine(11);
        constexpr int Draws = 40000;
        double sum = 0, squares = 0;
        for (int i = 0; i < Draws; ++i) {
            const int k = model::poisson(engine, lambda);
            QVERIFY(k >= 0);
            sum += k;
            squares += double(k) * k;
        }
        const double mean = sum / Draws, variance = squares / Draws - mean * mean;
        QVERIFY2(std::abs(mean - lambda) < 4 * std::sqrt(lambda / Draws), qPrintable(QString::number(mean)));
        // The variance of the sample variance is about (2λ² + λ)/N.
        QVERIFY2(std::abs(variance - lambda) < 4 * std::sqrt((2 * lambda * lambda + lambda) / Draws),
                 qPrintable(QString::number(variance)));
        QCOMPARE(model::poisson(engine, 0), 0);
        QCOMPARE(model::poisson(engine, -1), 0);
    }

    // The numbers a seed gives, the same on every platform: the browser's
    // build (libc++) must give these as the desktop's (libstdc++) does.
    // FNV-1a's own published values for "" and "a".
    void aSeedGivesTheseNumbersEverywhere()
    {
        QCOMPARE(model::seedOfText(""), 0x811c9dc5u);
        QCOMPARE(model::seedOfText("a"), 0xe40c292cu);
        std::mt19937 engine(model::seedOfText("physik-7b"));
        std::vector<long> drawn;
        for (int i = 0; i < 4; ++i)
            drawn.push_back(long(model::uniformBelow(engine, 800)));
        for (int i = 0; i < 4; ++i)
            drawn.push_back(model::poisson(engine, 3.7));
        const std::vector<long> expected = {528, 405, 200, 522, 3, 10, 5, 5};
        QCOMPARE(drawn, expected);
    }
};

QTEST_APPLESS_MAIN(TestDraws)
#include "tst_draws.moc"
