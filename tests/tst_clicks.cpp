// The counter tube's clicks without any sound: how many a change of the
// counter is worth (lab::clicksBetween on the experiment's readings) and
// when within a tick they fall (lab::clickTimes).
#include "clicks.h"
#include "experiment.h"

#include <QtTest>

#include <algorithm>
#include <numeric>
#include <string>

using lab::Experiment;

namespace {

// Runs ticks and adds up the clicks between the readings after each, as the
// view does after each announcement.
struct Listener {
    const Experiment &e;
    lab::CounterReading seen = e.counterReading();
    long clicks = 0;
    void look()
    {
        const lab::CounterReading now = e.counterReading();
        clicks += lab::clicksBetween(seen, now);
        seen = now;
    }
};

void tickAndLook(Experiment &e, Listener &l, int n)
{
    for (int i = 0; i < n; ++i) {
        e.tick();
        l.look();
    }
}

int shownCount(const Experiment &e)
{
    const std::string counter = e.snapshot(",").counter;
    return counter == lab::OutOfReach ? -1 : std::stoi(counter);
}

} // namespace

class TestClicks : public QObject {
    Q_OBJECT

private slots:
    void clicksBetweenReadings_data()
    {
        QTest::addColumn<qulonglong>("before");
        QTest::addColumn<bool>("fastBefore");
        QTest::addColumn<qulonglong>("now");
        QTest::addColumn<bool>("fastNow");
        QTest::addColumn<int>("clicks");
        QTest::addRow("pulses counted") << 10ull << false << 17ull << false << 7;
        QTest::addRow("nothing counted") << 10ull << false << 10ull << false << 0;
        QTest::addRow("during a fast scan") << 10ull << true << 17ull << true << 0;
        QTest::addRow("a fast scan began") << 10ull << false << 17ull << true << 0;
        QTest::addRow("a fast scan ended") << 10ull << true << 17ull << false << 0;
        QTest::addRow("another experiment's reading") << 17ull << false << 10ull << false << 0;
    }
    void clicksBetweenReadings()
    {
        QFETCH(qulonglong, before);
        QFETCH(bool, fastBefore);
        QFETCH(qulonglong, now);
        QFETCH(bool, fastNow);
        QFETCH(int, clicks);
        QCOMPARE(lab::clicksBetween({before, fastBefore}, {now, fastNow}), clicks);
    }

    // A measurement that nothing interrupts clicks as often as the counter
    // finally shows: at the spectrum's peak, off the tube with the
    // background on, and a background measurement.
    void clicksAddUpToTheCounter_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("background");  // 1/s, 0 for off
        QTest::addColumn<int>("backgroundSeconds");  // a background measurement, 0 for a measurement by Start
        QTest::addRow("P-32 at the peak") << 1000 << 0.0 << 0;
        QTest::addRow("P-32 at the peak with background") << 1000 << 5.0 << 0;
        QTest::addRow("off the tube, background only") << 20 << 20.0 << 0;
        QTest::addRow("background measurement") << 20 << 30.0 << 3;
    }
    void clicksAddUpToTheCounter()
    {
        QFETCH(int, position);
        QFETCH(double, background);
        QFETCH(int, backgroundSeconds);
        Experiment e(model::PulseEngine(7));
        if (background > 0)
            QVERIFY(e.setBackground(true, background));
        e.setField(position);
        Listener l{e};
        if (backgroundSeconds)
            QVERIFY(e.startBackgroundMeasurement(backgroundSeconds));
        else
            e.start();
        l.look();
        QCOMPARE(l.clicks, 0L);
        while (e.state().measurement.running)
            tickAndLook(e, l, 1);
        const int shown = shownCount(e);
        QVERIFY2(shown > 10, qPrintable(QString::number(shown)));
        QCOMPARE(l.clicks, long(shown));
    }

    // The counter's jumps are no pulses: Start and Reset during a
    // measurement, a nuclide change, and the field moved off the tube and
    // back (the counter then shows the pulses counted meanwhile at once).
    void jumpsDoNotClick()
    {
        Experiment e(model::PulseEngine(3));
        e.setField(1000);
        Listener l{e};
        e.start();
        tickAndLook(e, l, 30);
        const long afterFirst = l.clicks;
        QCOMPARE(afterFirst, long(shownCount(e)));
        e.start();  // the counter drops to 0
        l.look();
        tickAndLook(e, l, 20);
        QCOMPARE(l.clicks - afterFirst, long(shownCount(e)));

        const long beforeAway = l.clicks;
        const int shownBeforeAway = shownCount(e);
        e.setField(20);  // off the tube: out of reach from the next tick
        l.look();
        tickAndLook(e, l, 10);
        QCOMPARE(shownCount(e), -1);
        QCOMPARE(l.clicks, beforeAway);
        e.setField(1000);  // back: the next tick shows what was counted meanwhile
        l.look();
        tickAndLook(e, l, 1);
        const int jump = shownCount(e) - shownBeforeAway;
        QVERIFY2(jump > 20, qPrintable(QString::number(jump)));
        QVERIFY2(l.clicks - beforeAway <= 8, qPrintable(QString::number(l.clicks - beforeAway)));  // one tick's pulses at most

        const long beforeReset = l.clicks;
        e.reset();
        l.look();
        e.chooseNuclide("Kr-85");
        l.look();
        QCOMPARE(l.clicks, beforeReset);
    }

    // A fast scan counts hundreds of points without a sound; the first
    // measurement after it clicks as any.
    void fastScanIsSilent()
    {
        Experiment e(model::PulseEngine(5));
        Listener l{e};
        QVERIFY(e.startScan({800, 1400, 200, 0, true}));
        l.look();
        while (e.state().scan.active)
            tickAndLook(e, l, 1);
        QCOMPARE(l.clicks, 0L);
        QVERIFY(e.counterReading().counted > 100);  // the scan's pulses were counted, silently
        QCOMPARE(e.series().rows().size(), std::size_t(4));
        e.setField(1000);
        e.start();
        l.look();
        tickAndLook(e, l, 50);
        QCOMPARE(l.clicks, long(shownCount(e)));
    }

    // The click times of one tick: as many as asked, within the tick, in
    // order, and spread over it.
    void clickTimesOfOneTick_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addRow("none") << 0;
        QTest::addRow("one") << 1;
        QTest::addRow("a busy tick") << 8;
        QTest::addRow("a crowded tick") << 40;
    }
    void clickTimesOfOneTick()
    {
        QFETCH(int, clicks);
        std::mt19937 engine(11);
        for (int tick = 0; tick < 200; ++tick) {
            const std::vector<int> times = lab::clickTimes(clicks, engine);
            QCOMPARE(int(times.size()), clicks);
            QVERIFY(std::is_sorted(times.begin(), times.end()));
            QVERIFY(times.empty() || (times.front() >= 0 && times.back() < lab::TickMicroseconds));
        }
        QVERIFY(lab::clickTimes(-3, engine).empty());
    }

    // Over many ticks the times are uniform in the tick (chi-square over 20
    // equal bins: the 99.9 % quantile of chi-square with 19 degrees of
    // freedom is 43.82), and within a tick not in a burst: the mean span of
    // k uniform times, from the first to the last, is T (k − 1)/(k + 1).
    void clickTimesAreUniform()
    {
        constexpr int Bins = 20, Ticks = 4000, PerTick = 5;
        std::mt19937 engine(2024);
        std::array<int, Bins> counts{};
        double span = 0;
        for (int tick = 0; tick < Ticks; ++tick) {
            const std::vector<int> times = lab::clickTimes(PerTick, engine);
            for (int t : times)
                ++counts[std::size_t(t * Bins / lab::TickMicroseconds)];
            span += times.back() - times.front();
        }
        const double expected = double(Ticks) * PerTick / Bins;
        double chi2 = 0;
        for (int c : counts)
            chi2 += (c - expected) * (c - expected) / expected;
        QVERIFY2(chi2 < 43.82, qPrintable(QString::number(chi2)));
        // The span's standard deviation for k = 5 is about 0.18 T; over 4000
        // ticks its mean lies within 0.01 T of 2/3 T.
        const double meanSpan = span / Ticks / lab::TickMicroseconds;
        QVERIFY2(std::abs(meanSpan - 4.0 / 6.0) < 0.01, qPrintable(QString::number(meanSpan)));
    }
};

QTEST_APPLESS_MAIN(TestClicks)
#include "tst_clicks.moc"
