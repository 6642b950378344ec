// The experiment driven by its commands alone, without any widget: what a
// measurement counts and shows, how Start, Reset, the field, the measuring
// time and the nuclide interact, and what the series records.
#include "background.h"
#include "analysistext.h"
#include "experiment.h"
#include "numbertext.h"
#include "session.h"
#include "simulated_scan.h"
#include "trajectories.h"

#include <QtTest>

#include <clocale>
#include <cmath>
#include <functional>
#include <cstdio>
#include <random>

using lab::Experiment;

namespace {

// The decimal separator handed to snapshot() in most tests; a few pass a point instead to check
// that the texts follow it.
const std::string Comma = ",";

// Runs exactly n ticks whether or not a measurement is running, so it can also send stray ticks
// after the end.
void ticks(Experiment &e, int n)
{
    for (int i = 0; i < n; ++i)
        e.tick();
}

// Runs ticks until the measurement ends; returns how many ran.
int runToEnd(Experiment &e)
{
    // The cap keeps a measurement that fails to end from hanging the test. It must stay above the
    // longest run used here: a scan of 41 points of 20 s takes 41 · 200 = 8200 ticks. During a
    // scan the running flag stays set from point to point, so one call covers the whole scan.
    int n = 0;
    while (e.state().measurement.running && n < 10000) {
        e.tick();
        ++n;
    }
    return n;
}

// Gives a reference into the experiment and not a copy. A test that needs a value from before a
// command must copy it first, as fieldChangeDuringARun() does with the rate.
const lab::MeasurementState &m(const Experiment &e) { return e.state().measurement; }

// A fast scan of about 40 points of 20 s across the field where the chosen
// nuclide's electrons reach the tube.
void scanWholeSpectrum(Experiment &e)
{
    // The first and last entry are taken as the ends of the scan.
    const std::vector<int> reached = lab::reachedPositions(e.state().nuclide->id);
    // The division rounds down, and a step of 0 would be refused by startScan(), hence at least 1.
    // Positions 500 to 2500 give a step of 50 and so 41 points.
    const int step = std::max(1, (reached.back() - reached.front()) / 40);
    // The settings are first position, last position, step, measuring-time option and fast mode;
    // option 3 is 20 s. A failed check here leaves only this helper, and the calling test goes on
    // after recording the failure.
    QVERIFY(e.startScan({reached.front(), reached.back(), step, 3, true}));
    runToEnd(e);
}

} // namespace

// Drives the experiment through its commands and reads the results from three places: state() for
// the raw counters, snapshot() for the displayed texts, and series() for the recorded rows. Calls
// to tick() take the place of a timer, ten to the second, so ten seconds of measuring run at once.
// Tests build their own Experiment, and where the counts matter they give it a seeded engine to
// make the run repeatable.
class TestLab : public QObject {
    Q_OBJECT

private slots:
    // The state before any command. Position 20 stands for 0.0020 T with P-32, and the default
    // measuring time is 10 s, which is 100 ticks.
    void startState()
    {
        const Experiment e;
        const lab::Snapshot v = e.snapshot(Comma);
        QCOMPARE(e.state().nuclide->id, "P-32");
        QCOMPARE(v.position, 20);
        QCOMPARE(v.fluxDensity, std::string("0,0020"));
        QCOMPARE(v.counter, std::string("0"));
        QCOMPARE(v.elapsed, std::string("0"));
        QCOMPARE(v.progressMax, 100);
        QVERIFY(!v.running && !v.tubeReached);
        QCOMPARE(m(e).MeasuringTicks, 100);
        QVERIFY(e.series().rows().empty());
    }

    // Follows one default measurement tick by tick at 0.1 T, where the electrons reach the tube,
    // and compares the displays with the raw counters at chosen ticks.
    void tenSecondMeasurement()
    {
        Experiment e(model::PulseEngine(1));
        e.setField(1000);
        QVERIFY(e.snapshot(Comma).tubeReached);
        e.start();
        QCOMPARE(e.snapshot(Comma).counter, std::string("0"));
        QCOMPARE(e.snapshot(Comma).rate, std::string("389"));
        // rfind() with position 0 tests whether the text begins with these digits; the later
        // digits are left open.
        QVERIFY2(e.snapshot(Comma).energy.rfind("0,523948", 0) == 0, e.snapshot(Comma).energy.c_str());
        QVERIFY2(e.snapshot(".").energy.rfind("0.523948", 0) == 0, e.snapshot(".").energy.c_str());
        // Elapsed seconds round ties to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
        const struct {
            int tick;
            const char *elapsed;
        } checkpoints[] = {{5, "0 s"}, {15, "2 s"}, {25, "2 s"}, {35, "4 s"}, {99, "10 s"}, {100, "10 s"}};
        // The checkpoints are absolute tick numbers, so only the difference to the last one is
        // run: 5, 10, 10, 10, 64 and 1 ticks.
        int done = 0;
        for (const auto &c : checkpoints) {
            ticks(e, c.tick - done);
            done = c.tick;
            const lab::Snapshot v = e.snapshot(Comma);
            QCOMPARE(v.elapsed, std::string(c.elapsed));
            QCOMPARE(v.progress, c.tick);
            QCOMPARE(m(e).TickCount, c.tick);
            // The measurement is still running after tick 99 and has ended after tick 100.
            QCOMPARE(v.running, c.tick < 100);
            // The display shows half the fired trials, with ties rounded to even: 389 pulses are
            // 194.5 and show 194, while 391 are 195.5 and show 196.
            QCOMPARE(v.counter, std::to_string(std::lrint(m(e).PulseCount / 2.0)));
        }
        // Sixteen trials at 390/800 per tick: about 390 after 100 ticks.
        const int shown = std::stoi(e.snapshot(Comma).counter);
        // 1600 trials at 390/800 fire 780 times on average with a scatter of about 20. Halved,
        // that is 390 ± 10, so the limits lie five standard deviations away.
        QVERIFY2(shown > 340 && shown < 440, e.snapshot(Comma).counter.c_str());
        QCOMPARE(e.series().rows().size(), size_t(1));
    }

    // A seed fixes the whole run: the same seed must give the same number of pulses.
    void sameSeedSameCount()
    {
        auto run = [](std::uint32_t seed) {
            // The braces matter: with parentheses around PulseEngine(seed) the line would declare
            // a function that takes a parameter named seed.
            Experiment e{model::PulseEngine(seed)};
            e.setField(1000);
            e.start();
            runToEnd(e);
            return m(e).PulseCount;
        };
        QCOMPARE(run(7), run(7));
        // Two different seeds may give the same total by chance, so the test fails only if both 8
        // and 9 agree with 7.
        QVERIFY(run(7) != run(8) || run(7) != run(9));
    }

    // The options are indices into the measuring times: 0 is 5 s, 1 is 10 s, 2 is 15 s and 3 is 20
    // s. The last column is the tick, counted from Start, at which the run must end.
    void changingTheTimeMidRun_data()
    {
        QTest::addColumn<int>("startOption");
        QTest::addColumn<int>("ticksBefore");
        QTest::addColumn<int>("newOption");
        QTest::addColumn<int>("endTick");
        QTest::addRow("10s to 5s after 70 ticks: ends at the next") << 1 << 70 << 0 << 71;
        QTest::addRow("10s to 5s after 30 ticks: ends at 50") << 1 << 30 << 0 << 50;
        QTest::addRow("10s to 20s after 90 ticks: ends at 200") << 1 << 90 << 3 << 200;
        QTest::addRow("20s to 15s after 120 ticks: ends at 150") << 3 << 120 << 2 << 150;
    }

    // A new measuring time applies to the run in progress. If more ticks have passed than the new
    // time allows, the run ends at the next tick and not at the moment of the change.
    void changingTheTimeMidRun()
    {
        QFETCH(int, startOption);
        QFETCH(int, ticksBefore);
        QFETCH(int, newOption);
        QFETCH(int, endTick);
        Experiment e;
        e.chooseMeasuringTime(startOption);
        e.start();
        ticks(e, ticksBefore);
        QVERIFY(m(e).running);
        e.chooseMeasuringTime(newOption);
        const lab::Snapshot mid = e.snapshot(Comma);
        // After 70 ticks and a change to 5 s the bar's maximum is 50, so the progress must already
        // be cut down to it before another tick comes.
        QVERIFY(mid.progress <= mid.progressMax);
        QCOMPARE(ticksBefore + runToEnd(e), endTick);
        const lab::Snapshot v = e.snapshot(Comma);
        // In the first case the run ends at tick 71, but the bar stops at its maximum of 50.
        QCOMPARE(v.progress, std::min(endTick, v.progressMax));
        QCOMPARE(v.progressWidth, lab::MeasuringTimes[std::size_t(newOption)].barWidth);
        // The row records the time really measured: 7.1 s in the first case, not the 5 s chosen.
        QCOMPARE(e.series().rows().back().seconds, endTick / 10.0);
    }

    // A second Start without Reset in between. The raw counters and the displays must be told
    // apart here, because they go back to zero at different moments.
    void startAgainCountsAfresh()
    {
        Experiment e;
        e.setField(1000);
        e.start();
        ticks(e, 100);
        QVERIFY(!m(e).running);
        e.start();
        // The old displays stay until the first tick; the counters start at 0.
        QCOMPARE(e.snapshot(Comma).elapsed, std::string("10 s"));
        QCOMPARE(e.snapshot(Comma).progress, 100);
        QCOMPARE(e.snapshot(Comma).counter, std::string("0"));
        QCOMPARE(m(e).TickCount, 0);
        QCOMPARE(m(e).PulseCount, 0);
        e.tick();
        QCOMPARE(e.snapshot(Comma).elapsed, std::string("0 s"));
        QCOMPARE(e.snapshot(Comma).progress, 1);
    }

    // Two positions at which the electrons miss the tube, one at each end of the field's range.
    void counterOutOfReach_data()
    {
        QTest::addColumn<int>("position");
        QTest::addRow("20: detector in the white core") << 20;
        QTest::addRow("3000: paths too small") << 3000;
    }

    // The rate is worked out from the field alone, so it is well above zero even where no path
    // reaches the tube. Only the display is replaced by the out-of-reach text.
    void counterOutOfReach()
    {
        QFETCH(int, position);
        Experiment e;
        e.setField(position);
        e.start();
        QVERIFY(m(e).CountRate > 100);
        for (int i = 0; i < 30; ++i) {
            e.tick();
            QCOMPARE(e.snapshot(Comma).counter, lab::OutOfReach);
        }
        // The trials ran all the same.
        QVERIFY(m(e).PulseCount > 0);
    }

    // The counter follows the field from the next tick on, with the rate of
    // the Start.
    void fieldChangeDuringARun()
    {
        Experiment e;
        e.setField(1000);
        e.start();
        // Copied by value, so that the comparison after the field change is with the rate of the
        // Start.
        const double rate = m(e).CountRate;
        ticks(e, 10);
        e.setField(3000);
        QCOMPARE(m(e).CountRate, rate);
        e.tick();
        QCOMPARE(e.snapshot(Comma).counter, lab::OutOfReach);
        e.setField(1000);
        e.tick();
        // The count shown again includes the pulses of the tick during which the tube was out of
        // reach, because the total went on growing behind the display.
        QCOMPARE(e.snapshot(Comma).counter, std::to_string(model::DisplayedCount(m(e).PulseCount)));
    }

    // Reset stops the run and clears what is displayed, but the raw tick and pulse counts keep
    // their last values. It is Start that sets them to zero.
    void resetStopsAndClears()
    {
        Experiment e;
        e.setField(1000);
        e.start();
        ticks(e, 40);
        const int pulses = m(e).PulseCount;
        e.reset();
        const lab::Snapshot v = e.snapshot(Comma);
        QVERIFY(!v.running);
        QCOMPARE(v.progress, 0);
        QCOMPARE(v.counter, lab::OutOfReach);
        QCOMPARE(v.elapsed, lab::OutOfReach);
        QCOMPARE(m(e).TickCount, 40);
        QCOMPARE(m(e).PulseCount, pulses);
    }

    // After a change each nuclide begins at position 20. The flux texts differ because the scale
    // from position to tesla belongs to the nuclide.
    void eachNuclide_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("flux");
        QTest::addRow("H-3") << "H-3" << "0,0002";
        QTest::addRow("C-14") << "C-14" << "0,0004";
        QTest::addRow("Kr-85") << "Kr-85" << "0,0020";
        QTest::addRow("Ar-42") << "Ar-42" << "0,0020";
        QTest::addRow("Ar-41") << "Ar-41" << "0,0020";
        QTest::addRow("I-131") << "I-131" << "0,0020";
        QTest::addRow("Cs-137") << "Cs-137" << "0,0020";
        QTest::addRow("Y-90") << "Y-90" << "0,0020";
        QTest::addRow("Pb-210") << "Pb-210" << "0,0002";
    }

    // From P-32 at 1000 in the middle of a measurement.
    void eachNuclide()
    {
        QFETCH(QString, id);
        QFETCH(QString, flux);
        Experiment e;
        e.setField(1000);
        e.start();
        ticks(e, 37);
        // Kept for the comparison below: unlike Reset, a change of nuclide leaves the elapsed time
        // on display.
        const std::string elapsed = e.snapshot(Comma).elapsed;
        QVERIFY(e.chooseNuclide(id.toStdString()));
        const lab::Snapshot v = e.snapshot(Comma);
        const model::NuclideParameters &row = *model::nuclideById(id.toUtf8().constData());
        // Compares addresses: the snapshot points at the row of the nuclide table itself.
        QCOMPARE(v.nuclide, &row);
        QCOMPARE(v.position, 20);
        QCOMPARE(QString::fromStdString(v.fluxDensity), flux);
        QVERIFY(!v.tubeReached);
        QVERIFY(!v.running);
        QCOMPARE(v.counter, lab::OutOfReach);
        QCOMPARE(v.progress, 0);
        QCOMPARE(v.elapsed, elapsed);
        QCOMPARE(m(e).TickCount, 37);
        QCOMPARE(e.state().loaded.EMax, row.EMax);
        QCOMPARE(e.state().loaded.FieldDivisor, row.FieldDivisor);

        // The picture is the new nuclide's at 20 on a clean background.
        picture::Raster clean = picture::fieldBackground();
        // Drawn on a fresh background, so a path left over from P-32 at 1000 would make the
        // pictures differ.
        picture::DrawTrajectories(e.state().loaded, clean, 20);
        QVERIFY(e.picture() == clean);
        QVERIFY(e.series().rows().empty());
    }

    // A refused choice must not disturb the running measurement. The empty id is refused here too,
    // whereas hideSample() takes it as a request for a random sample.
    void unknownNuclideChangesNothing()
    {
        Experiment e;
        e.setField(1000);
        e.start();
        QVERIFY(!e.chooseNuclide("X-1"));
        QVERIFY(!e.chooseNuclide(""));
        QCOMPARE(e.state().nuclide->id, "P-32");
        QCOMPARE(e.snapshot(Comma).position, 1000);
        QVERIFY(m(e).running);
    }

    // tick() returns true on the tick that adds a row and false before. One tick, 98 more and the
    // last make up the 100 of the default 10 s.
    void finishedMeasurementAddsOneRow()
    {
        Experiment e(model::PulseEngine(2));
        e.setField(1000);
        e.start();
        QVERIFY(e.tick() == false);
        ticks(e, 98);
        QVERIFY(e.tick());  // the last tick records
        QCOMPARE(e.series().rows().size(), size_t(1));
        const model::SeriesRow &r = e.series().rows().front();
        QCOMPARE(r.number, 1);
        QCOMPARE(r.nuclide, std::string("P-32"));
        QCOMPARE(r.position, 1000);
        // Position 1000 is 1000/10000 = 0.1 T for P-32.
        QCOMPARE(r.tesla, 0.1);
        QCOMPARE(r.energy, m(e).DetectorEnergy);
        QCOMPARE(r.seconds, 10.0);
        QCOMPARE(std::to_string(r.counts), e.snapshot(Comma).counter);
    }

    // The field moves during the run: the row keeps the field, B and energy
    // of its Start; the count is what the display shows at the end.
    void rowKeepsTheFieldOfItsStart()
    {
        Experiment e;
        e.setField(1000);
        e.start();
        ticks(e, 50);
        // At 1100 the tube is still reached, so the counter ends with a number that can be
        // compared with the row.
        e.setField(1100);
        runToEnd(e);
        QCOMPARE(e.series().rows().size(), size_t(1));
        const model::SeriesRow &r = e.series().rows().front();
        QCOMPARE(r.position, 1000);
        QCOMPARE(r.tesla, 0.1);
        QCOMPARE(r.energy, model::DetectorEnergy(0.1));
        QCOMPARE(std::to_string(r.counts), e.snapshot(Comma).counter);
    }

    // The trials go on firing where the tube is out of reach, but the row must hold 0 counts for
    // the full 5 s and not the hidden pulses.
    void unreachedTubeRecordsZero()
    {
        Experiment e;
        e.chooseMeasuringTime(0);
        e.setField(3000);
        e.start();
        runToEnd(e);
        QCOMPARE(e.snapshot(Comma).counter, lab::OutOfReach);
        QCOMPARE(e.series().rows().size(), size_t(1));
        QCOMPARE(e.series().rows()[0].counts, 0L);
        QCOMPARE(e.series().rows()[0].seconds, 5.0);
    }

    // The last two cases fall between tickBegin() and tickEnd(), when the final tick has been
    // counted but its row is not yet written.
    void interruptedMeasurementsAddNothing_data()
    {
        QTest::addColumn<QString>("interruption");
        QTest::addRow("Reset") << "reset";
        QTest::addRow("nuclide change") << "nuclide";
        QTest::addRow("Start again: only the new run counts") << "start";
        QTest::addRow("Reset between the halves of the last tick") << "reset in last tick";
        QTest::addRow("Start between the halves of the last tick") << "start in last tick";
    }

    void interruptedMeasurementsAddNothing()
    {
        QFETCH(QString, interruption);
        Experiment e;
        e.setField(1000);
        e.start();
        if (interruption.endsWith("in last tick")) {
            ticks(e, 99);
            // tick() is taken apart here so that a command can come between its halves. The token
            // tells tickEnd() which run the first half belonged to.
            const auto token = e.tickBegin();
            QVERIFY(token.finished);
            if (interruption.startsWith("reset"))
                e.reset();
            else
                e.start();
            // The run the token came from no longer exists, so its row is dropped even though it
            // had reached its full time.
            QVERIFY(!e.tickEnd(token));
            QVERIFY(e.series().rows().empty());
            QCOMPARE(m(e).running, interruption.startsWith("start"));
            runToEnd(e);
            // After Start the new run goes to its own end and adds its one row; after Reset
            // nothing is running and the series stays empty.
            QCOMPARE(e.series().rows().size(), size_t(interruption.startsWith("start") ? 1 : 0));
            return;
        }
        ticks(e, 50);
        if (interruption == "reset")
            e.reset();
        else if (interruption == "nuclide")
            e.chooseNuclide("Kr-85");
        else
            e.start();
        runToEnd(e);
        ticks(e, 200);  // stray ticks after the end record nothing
        QCOMPARE(e.series().rows().size(), size_t(interruption == "start" ? 1 : 0));
        if (interruption == "start")
            QCOMPARE(e.series().rows().front().seconds, 10.0);
    }

    // The plot shows the chosen nuclide's rows only, and the model curve.
    void plotShowsTheChosenNuclide()
    {
        Experiment e;
        for (int position : {900, 1000, 1100}) {
            e.setField(position);
            e.start();
            runToEnd(e);
        }
        e.chooseNuclide("Kr-85");
        e.setField(500);
        e.start();
        runToEnd(e);
        QCOMPARE(e.series().rows().size(), size_t(4));
        QCOMPARE(e.plot().points.size(), size_t(1));
        // The first three rows belong to P-32, so the single point must come from the fourth.
        QCOMPARE(e.plot().points[0].energy, e.series().rows()[3].energy);
        e.chooseNuclide("P-32");
        const lab::PlotData d = e.plot();
        QCOMPARE(d.points.size(), size_t(3));
        // The energy axis must reach at least the 1.71 MeV where the spectrum of P-32 ends.
        QVERIFY(d.energyTop >= 1.71);
        QVERIFY(!d.curve.empty() && d.curve.back().first <= d.energyTop);
        // The rate axis has to leave room for the error bars too, not just for the points.
        for (const auto &p : d.points)
            QVERIFY(d.rateTop >= p.rate + p.uncertainty);
        e.chooseNuclide("H-3");
        QVERIFY(e.plot().points.empty());
    }

    // 80 * min(1, (R + 1)/800) per second where the paths reach the tube.
    void expectedRate_data()
    {
        // The factor 80 is sixteen trials in each of ten ticks per second, halved for the display.
        // R = 389 gives 80 · 390/800 = 39, and R = 339 gives 80 · 340/800 = 34.
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("expected");
        QTest::addRow("P-32 at 1000: R = 389") << "P-32" << 1000 << 39.0;
        QTest::addRow("P-32 at 20: tube not reached") << "P-32" << 20 << 0.0;
        QTest::addRow("P-32 at 3000: tube not reached") << "P-32" << 3000 << 0.0;
        QTest::addRow("H-3 at 812: R = 339") << "H-3" << 812 << 34.0;
    }

    void expectedRate()
    {
        QFETCH(QString, id);
        QFETCH(int, position);
        QFETCH(double, expected);
        Experiment e;
        e.chooseNuclide(id.toStdString());
        // The rate is asked for a position without moving the field there. The tolerance covers
        // rounding in the floating-point arithmetic.
        QVERIFY(std::fabs(e.expectedRateAt(position) - expected) < 1e-9);
    }

    // Numbers are counted from the cleared series on, so the next row is number 1 again.
    void clearingTheSeriesRestartsNumbering()
    {
        Experiment e;
        e.start();
        runToEnd(e);
        e.clearSeries();
        QVERIFY(e.series().rows().empty());
        e.start();
        runToEnd(e);
        QCOMPARE(e.series().rows().front().number, 1);
    }

    // A scan over 100..1000 by 300 records one row per point, at exactly
    // those positions and fields, each measured like a manual Start.
    void scanRecordsEachPoint_data()
    {
        QTest::addColumn<bool>("fast");
        QTest::addRow("Echtzeit") << false;
        QTest::addRow("Zeitraffer") << true;
    }

    void scanRecordsEachPoint()
    {
        QFETCH(bool, fast);
        Experiment e(model::PulseEngine(21));
        QVERIFY(e.startScan({100, 1000, 300, 0, fast}));
        QVERIFY(e.snapshot(Comma).scanning);
        QCOMPARE(e.snapshot(Comma).scanTotal, 4);
        // Option 0 is 5 s or 50 ticks, and four points take 200 in both modes: the fast mode
        // changes nothing about the number of ticks.
        QCOMPARE(runToEnd(e), 4 * 50);
        QVERIFY(!e.snapshot(Comma).scanning);
        const auto &rows = e.series().rows();
        QCOMPARE(rows.size(), size_t(4));
        const int positions[] = {100, 400, 700, 1000};
        for (size_t i = 0; i < 4; ++i) {
            QCOMPARE(rows[i].position, positions[i]);
            // Multiples of the step from the first position, with no error building up from point
            // to point.
            QCOMPARE(rows[i].tesla, positions[i] / 10000.0);
            QCOMPARE(rows[i].energy, model::DetectorEnergy(positions[i] / 10000.0));
            QCOMPARE(rows[i].seconds, 5.0);
        }
        // The field is left at the last point, its picture drawn when asked for.
        picture::Raster expected = picture::fieldBackground();
        // Drawn here on a clean background, so the comparison also shows that nothing from the
        // three earlier points is left in the picture.
        picture::DrawTrajectories(e.state().loaded, expected, 1000);
        QVERIFY(e.picture() == expected);
        QCOMPARE(e.snapshot(Comma).tubeReached, picture::detectorCovered(expected));
    }

    // A downward scan is given by its ends, with the step still positive: 3000, 2750, 2500.
    void scanDownwardsAndInvalidSettings()
    {
        Experiment e;
        QVERIFY(e.startScan({3000, 2500, 250, 1, true}));
        runToEnd(e);
        QCOMPARE(e.series().rows().size(), size_t(3));
        QCOMPARE(e.series().rows()[2].position, 2500);
        // The refused settings leave the allowed ranges one at a time: a start below 1, an end
        // above 3200, a step of zero, a negative step, and a time option beyond 3.
        for (const lab::ScanSettings bad : {lab::ScanSettings{0, 100, 10, 1, false}, {1, 3201, 10, 1, false},
                                            {1, 100, 0, 1, false}, {1, 100, -5, 1, false}, {1, 100, 1, 4, false}})
            QVERIFY(!e.startScan(bad));
        QVERIFY(!e.snapshot(Comma).scanning);
        // What was refused leaves the scan set up as it was.
        QCOMPARE(e.state().scanPlan, (lab::ScanSettings{3000, 2500, 250, 1, true}));
    }

    // The lesson tools' values are the lab's: a scan set up and a
    // background measurement's length stay until changed, and Start uses them.
    void toolValuesAreTheLabs()
    {
        Experiment e;
        // A counter that changes with the plan. The test asks only that it changed, not by how
        // much.
        const unsigned plan = e.versions().plan;
        QVERIFY(e.planScan({700, 1950, 250, 0, true}));
        QVERIFY(e.versions().plan != plan);
        QVERIFY(e.setBackground(true, 0.5));
        QVERIFY(e.setBackgroundSeconds(42));
        QVERIFY(!e.setBackgroundSeconds(0));
        QVERIFY(!e.setBackgroundSeconds(lab::MaxBackgroundSeconds + 1));
        QVERIFY(!e.planScan({700, 1950, 0, 0, true}));
        // Reset clears the measurement, but the planned scan and the background's length must
        // outlast it.
        e.reset();
        QCOMPARE(e.state().scanPlan, (lab::ScanSettings{700, 1950, 250, 0, true}));
        QCOMPARE(e.state().backgroundSeconds, 42);
        // Without an argument the stored length is used: 42 s, which is 420 ticks.
        QVERIFY(e.startBackgroundMeasurement());
        QCOMPARE(e.state().measurement.MeasuringTicks, 42 * model::TicksPerSecond);
        // Starts while the background measurement is still running. That one is broken off without
        // a row, which is why exactly six rows are expected below.
        QVERIFY(e.startScan());
        QCOMPARE(e.state().scan.positions, (std::vector<int>{700, 950, 1200, 1450, 1700, 1950}));
        runToEnd(e);
        QCOMPARE(e.series().rows().size(), size_t(6));
        QCOMPARE(e.state().scanPlan, (lab::ScanSettings{700, 1950, 250, 0, true}));
    }

    // The same seed gives the same rows at both speeds.
    void scanSpeedsGiveTheSameRows()
    {
        // The rows are returned by value, because the experiment they belong to ends with the
        // lambda.
        auto rows = [](bool fast) {
            Experiment e(model::PulseEngine(77));
            e.startScan({200, 2600, 200, 0, fast});
            runToEnd(e);
            return e.series().rows();
        };
        const auto slow = rows(false), quick = rows(true);
        QCOMPARE(slow.size(), quick.size());
        for (size_t i = 0; i < slow.size(); ++i) {
            QCOMPARE(slow[i].position, quick[i].position);
            QCOMPARE(slow[i].counts, quick[i].counts);
        }
    }

    void scanInterruptions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addRow("Beenden: after the current point") << "after point";
        QTest::addRow("Abbrechen: at once") << "cancel";
        QTest::addRow("Start") << "start";
        QTest::addRow("Reset") << "reset";
        QTest::addRow("nuclide change") << "nuclide";
    }

    // Mid-way through the second point: no half row, no scan left running.
    void scanInterruptions()
    {
        // Option 1 is 10 s or 100 ticks per point. After 140 ticks the point at 500 is recorded
        // and the one at 1000 has run for 40.
        QFETCH(QString, action);
        Experiment e;
        e.startScan({500, 2500, 500, 1, true});
        ticks(e, 100 + 40);
        QCOMPARE(e.series().rows().size(), size_t(1));
        if (action == "after point")
            e.stopScanAfterPoint();
        else if (action == "cancel")
            e.cancelScan();
        else if (action == "start")
            e.start();
        else if (action == "reset")
            e.reset();
        else
            e.chooseNuclide("Kr-85");
        const int ran = runToEnd(e);
        const auto &rows = e.series().rows();
        QVERIFY(!e.snapshot(Comma).scanning);
        if (action == "after point") {
            // Stopping after the point lets the remaining 60 of its 100 ticks run, and the row is
            // a full one.
            QCOMPARE(ran, 60);
            QCOMPARE(rows.size(), size_t(2));
            QCOMPARE(rows[1].position, 1000);
            QCOMPARE(rows[1].seconds, 10.0);
        } else if (action == "start") {
            // A manual measurement at the scan's current field.
            QCOMPARE(rows.size(), size_t(2));
            // Start gives up the half-measured point and measures 10 s from the beginning.
            QCOMPARE(rows[1].seconds, 10.0);
        } else {
            // Cancel, Reset and a change of nuclide end the run at once, so no ticks are left and
            // only the first point's row stands.
            QCOMPARE(ran, 0);
            QCOMPARE(rows.size(), size_t(1));
            QVERIFY(!e.snapshot(Comma).running);
        }
        ticks(e, 300);
        QCOMPARE(e.series().rows().size(), rows.size());
    }

    // Over fixed seeds, each point's count scatters around the displayed
    // rate the counter is expected to show: mean pull near 0, spread near 1.
    void scanCountsAgreeWithTheExpectedRate()
    {
        // Sums over the points of six scans. A pull is the distance of a count from its expected
        // value in units of the expected scatter: with 390 expected, a count of 404 has a pull of
        // 14/√195, about 1.
        double sum = 0, sumSq = 0;
        int n = 0;
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            Experiment e{model::PulseEngine(seed)};
            e.startScan({300, 2400, 150, 1, true});
            runToEnd(e);
            for (const auto &r : e.series().rows()) {
                const double expected = e.expectedRateAt(r.position) * r.seconds;
                // Leaves out points where the tube is not reached, whose expected count of 0 would
                // be a divisor below, and points with so few counts that their scatter is far from
                // a normal distribution.
                if (expected < 5)
                    continue;
                // The displayed count is half the fired trials: variance about N/2.
                const double pull = (double(r.counts) - expected) / std::sqrt(expected / 2);
                sum += pull;
                sumSq += pull * pull;
                ++n;
            }
        }
        // Makes sure that enough of the at most 90 points were kept for the limits on mean and
        // spread to mean something.
        QVERIFY(n > 50);
        const double mean = sum / n, spread = std::sqrt(sumSq / n - mean * mean);
        QVERIFY2(std::fabs(mean) < 0.35 && spread > 0.7 && spread < 1.3,
                 qPrintable(QStringLiteral("mean %1, spread %2 over %3").arg(mean).arg(spread).arg(n)));
    }

    // Background-only measurements: counts with mean and variance rate·t.
    void backgroundCountsArePoisson()
    {
        Experiment e{model::PulseEngine(5)};
        QVERIFY(!e.startBackgroundMeasurement(10));  // off: nothing to measure
        QVERIFY(e.setBackground(true, 2.0));
        double sum = 0, sumSq = 0;
        constexpr int Runs = 300;
        for (int i = 0; i < Runs; ++i) {
            QVERIFY(e.startBackgroundMeasurement(10));
            QVERIFY(e.snapshot(Comma).backgroundOnly);
            runToEnd(e);
            const double c = double(e.series().rows().back().counts);
            // The background is shown as it is counted, with no halving as for the source's
            // pulses.
            QCOMPARE(std::to_string(long(c)), e.snapshot(Comma).counter);
            sum += c;
            sumSq += c * c;
        }
        QVERIFY(e.series().rows().back().background);
        QCOMPARE(e.series().rows().back().seconds, 10.0);
        const double mean = sum / Runs, variance = sumSq / Runs - mean * mean;
        // rate·t = 20; standard error of the mean about 0.26.
        QVERIFY2(std::fabs(mean - 20) < 1.3, qPrintable(QString::number(mean)));
        // The standard error of the variance is about √((2·20² + 20)/300) = 1.7, so 6 is a little
        // over three and a half of them.
        QVERIFY2(std::fabs(variance - 20) < 6, qPrintable(QString::number(variance)));
        const model::BackgroundEstimate b = model::estimateBackground(e.series().rows());
        QVERIFY(b.measured);
        // The estimate pools the measurements: total counts over total time, here 3000 s, with
        // √counts over the same time as its error. About 6000 counts give 2 ± 0.026 per second.
        QCOMPARE(b.rate, sum / (Runs * 10.0));
        QCOMPARE(b.sigma, std::sqrt(sum) / (Runs * 10.0));
    }

    void badBackgroundSettingsChangeNothing()
    {
        Experiment e;
        // A negative rate, one that is too high, and values that are not finite. The refusal must
        // also leave the background switched off.
        for (double rate : {-0.1, 1000.0, std::nan(""), double(INFINITY)})
            QVERIFY(!e.setBackground(true, rate));
        QVERIFY(!e.state().options.background);
        QVERIFY(e.setBackground(true, 0.5));
        // The background is on by now, so a refusal here is due to the length alone: zero,
        // negative or too long.
        for (int seconds : {0, -3, 100000})
            QVERIFY(!e.startBackgroundMeasurement(seconds));
        QVERIFY(!e.snapshot(Comma).running);
    }

    // With the background on, the counter shows background counts where the
    // tube is not reached, and the row adds them to the signal.
    void backgroundAddsToTheCounter()
    {
        Experiment e{model::PulseEngine(8)};
        e.setBackground(true, 5.0);
        // At 3000 the source adds nothing, so the recorded count must be the background's alone.
        e.setField(3000);
        e.start();
        runToEnd(e);
        const auto &r = e.series().rows().back();
        // The mark belongs to measurements of the background alone, not to ordinary ones with the
        // background switched on.
        QVERIFY(!r.background);
        QCOMPARE(r.counts, long(e.state().measurement.BackgroundCount));
        // The limits lie more than four standard deviations from the mean, since √50 is about 7.
        QVERIFY(r.counts > 20 && r.counts < 90);  // mean 50
        QCOMPARE(e.snapshot(Comma).counter, std::to_string(r.counts));
        e.setField(1000);
        e.start();
        runToEnd(e);
        // The source's pulses are halved for the display before the background is added; the
        // background goes in whole.
        QCOMPARE(e.series().rows().back().counts,
                 model::DisplayedCount(m(e).PulseCount) + e.state().measurement.BackgroundCount);
    }

    // The net rate N/t − b and its error: the counter's scatter of the
    // source's share N − b·t (about half of Poisson's, model/counter.h),
    // Poisson's of the background's b·t, and the estimate's σ_b·t.
    void netRateAndItsError()
    {
        // Rows made by hand, so that the results can be worked out on paper: two background rows
        // of 40 counts in 100 s and 24 in 60 s, and one measurement of 390 counts in 10 s.
        std::vector<model::SeriesRow> rows(3);
        rows[0].background = true, rows[0].counts = 40, rows[0].seconds = 100;
        rows[1].background = true, rows[1].counts = 24, rows[1].seconds = 60;
        rows[2].counts = 390, rows[2].seconds = 10;
        const model::BackgroundEstimate b = model::estimateBackground(rows);
        QCOMPARE(b.rate, 64 / 160.0);
        // √64 = 8 counts over the same 160 s.
        QCOMPARE(b.sigma, 8 / 160.0);
        QCOMPARE(model::netRate(rows[2], b), 39 - 0.4);
        // The background's share is 4 counts, which leaves 386 for the source.
        const double source = 390 - 0.4 * 10;
        // The counter can show at most 80 · 10 = 800 in 10 s, so 386/800 is the share of trials
        // that fire, and the scatter shrinks as it nears 1. The terms are 99.88 + 0.125 + 4 + 0.25
        // = 104.25, which gives an error of √104.25/10, about 1.02 per second.
        const double variance = source / 2 * (1 - source / 800) + 0.125 + 0.4 * 10 + (0.05 * 10) * (0.05 * 10);
        QVERIFY(std::fabs(model::netUncertainty(rows[2], b) - std::sqrt(variance) / 10) < 1e-12);
        // A row that is not marked as background gives no estimate.
        QVERIFY(!model::estimateBackground({rows[2]}).measured);
    }

    // Off, the background leaves everything as it was: same seed, same counts.
    void backgroundOffChangesNothing()
    {
        // Setting a rate with the background off must not use up random numbers, or the later
        // pulses would differ for the same seed.
        auto run = [](bool touch) {
            Experiment e{model::PulseEngine(31)};
            if (touch)
                e.setBackground(false, 3.0);
            e.setField(1000);
            e.start();
            runToEnd(e);
            e.setField(3000);
            e.start();
            runToEnd(e);
            // One result from each field: the recorded count where the tube is reached, and the
            // display where it is not.
            return std::make_pair(e.series().rows()[0].counts, e.snapshot(Comma).counter);
        };
        QCOMPARE(run(true), run(false));
        QCOMPARE(run(false).second, lab::OutOfReach);
    }

    void unknownSample()
    {
        Experiment e{model::PulseEngine(3)};
        e.setField(1000);
        e.start();
        runToEnd(e);  // a P-32 row from before
        // An unknown id is refused and leaves the sample visible.
        QVERIFY(!e.hideSample("Q-1"));
        QVERIFY(!e.snapshot(Comma).hidden);
        QVERIFY(e.hideSample("P-32"));
        const lab::Snapshot v = e.snapshot(Comma);
        QVERIFY(v.hidden);
        QCOMPARE(v.nuclideName, lab::HiddenName);
        // Hiding sends the field back to 20 like a change of nuclide, even though P-32 was already
        // chosen.
        QCOMPARE(v.position, 20);
        e.setField(1000);
        e.start();
        runToEnd(e);
        // The row from before the hiding is masked as well, since its name together with the plot
        // would give the sample away.
        for (const auto &r : e.series().rows())
            QCOMPARE(e.shownName(r), lab::HiddenName);
        // The model curve is drawn for a known nuclide and would reveal this one; the measured
        // points stay visible.
        QVERIFY(e.plot().curve.empty());
        QCOMPARE(e.plot().points.size(), size_t(2));
        e.revealSample();
        QCOMPARE(e.shownName(e.series().rows()[1]), std::string("P-32"));
        QVERIFY(!e.plot().curve.empty());

        // A random pick is one of the ten; choosing a nuclide ends the mode.
        QVERIFY(e.hideSample(""));
        QVERIFY(model::nuclideById(e.state().nuclide->id));
        QVERIFY(e.chooseNuclide("C-14"));
        QVERIFY(!e.snapshot(Comma).hidden);
    }

    // After a change of nuclide the analysis starts again from the default
    // fit range. The range set by hand here is the upper part of the first
    // nuclide's spectrum, where the second has no points at all: kept, it
    // would leave the second without a fit.
    void fitRangeStartsAfreshForAnotherNuclide_data()
    {
        // The columns give the first nuclide, whether it is hidden, the way to the second one, and
        // the second nuclide.
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("firstHidden");  // the range is set on the unknown sample X
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("second");
        QTest::addRow("P-32, then Kr-85 chosen") << "P-32" << false << "choose" << "Kr-85";
        QTest::addRow("P-32, then C-14 as the unknown sample") << "P-32" << false << "hide" << "C-14";
        QTest::addRow("unknown sample Y-90, then Cs-137 chosen") << "Y-90" << true << "choose" << "Cs-137";
        QTest::addRow("unknown sample Y-90, then I-131 as the next unknown sample") << "Y-90" << true << "hide" << "I-131";
        QTest::addRow("P-32, then a session on Kr-85 restored") << "P-32" << false << "restore" << "Kr-85";
    }

    void fitRangeStartsAfreshForAnotherNuclide()
    {
        QFETCH(QString, first);
        QFETCH(bool, firstHidden);
        QFETCH(QString, change);
        QFETCH(QString, second);
        const std::string from = first.toStdString(), to = second.toStdString();
        Experiment e{model::PulseEngine(11)};
        QVERIFY(firstHidden ? e.hideSample(from) : e.chooseNuclide(from));
        scanWholeSpectrum(e);
        // Taken from the loaded parameters, so the limits below scale with the nuclide.
        const double eMax = e.state().loaded.EMax;
        e.setFitRangeEnd(lab::RangeEnd::Upper, 0.85 * eMax);
        e.setFitRangeEnd(lab::RangeEnd::Lower, 0.6 * eMax);
        const lab::Analysis before = e.analysis();
        QVERIFY(before.fit.ok());
        // The limits are a little wider than the 0.6 and 0.85 set above, so the range need not
        // match them exactly.
        QVERIFY(before.range.lo > 0.55 * eMax && before.range.hi < 0.9 * eMax);
        // The range set by hand must differ from the default one, or the comparison at the end
        // would pass even if it were kept.
        QVERIFY(before.range.lo != lab::analyse(e.series().rows(), from).range.lo);

        if (change == "choose") {
            QVERIFY(e.chooseNuclide(to));
        } else if (change == "hide") {
            QVERIFY(e.hideSample(to));
        } else {
            // A session that sets only the nuclide; its other members keep their defaults.
            lab::Session s;
            s.nuclide = to;
            QVERIFY(e.restore(s));
        }
        QCOMPARE(std::string(e.state().nuclide->id), to);
        QCOMPARE(e.snapshot(Comma).hidden, change == "hide");
        // The second nuclide needs points of its own before there can be a fit.
        scanWholeSpectrum(e);
        const lab::Analysis after = e.analysis();
        QVERIFY2(after.fit.ok(), lab::formatEMax(after.fit).c_str());
        QVERIFY(after.fit.points >= 5);
        // analyse() is given only the rows and the nuclide, so it works out the default range,
        // which the experiment must now use.
        const lab::FitRange expected = lab::analyse(e.series().rows(), to).range;
        QCOMPARE(after.range.lo, expected.lo);
        QCOMPARE(after.range.hi, expected.hi);
    }

    // Fixed text has four decimals and turns a tiny value into zeros; general text has fifteen
    // significant digits, drops trailing zeros and changes to an exponent for small values.
    void numberTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("fixed4");
        QTest::addColumn<QString>("general15");
        QTest::addRow("B at 20") << 0.002 << "0,0020" << "0,002";
        QTest::addRow("B at 3200") << 0.32 << "0,3200" << "0,32";
        QTest::addRow("energy") << 0.52394812345678912 << "0,5239" << "0,523948123456789";
        QTest::addRow("tiny") << 0.00001234 << "0,0000" << "1,234e-05";
    }

    void numberTexts()
    {
        QFETCH(double, value);
        // QTEST compares the text with the named column of the current row.
        QTEST(QString::fromStdString(lab::fixedText(value, 4, ",")), "fixed4");
        QTEST(QString::fromStdString(lab::generalText(value, 15, ",")), "general15");
    }

    // The browser build formats with printf: both ways must give the same
    // texts, ties and halfway-looking values included.
    void numberTextsAsPrintf()
    {
        // Copied into a string, because a later setlocale() may overwrite the text its pointer
        // refers to.
        const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
        // printf takes its decimal sign from the locale; in "C" it is the point, as in the texts
        // compared with it.
        std::setlocale(LC_NUMERIC, "C");
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
        std::uniform_int_distribution<int> exponent(-6, 4);
        char buf[400];
        for (int i = 0; i < 20000; ++i) {
            // Values up to 100000 in size and of both signs, spread over many powers of ten.
            double v = mantissa(random) * std::pow(10.0, exponent(random));
            if (i % 4 == 0)
                v = std::round(v * 1e4) / 1e4 + 0.00005;  // near a rounding tie of %.4f
            // Precisions 0 to 6. As 4 and 7 have no common factor, the near-ties made for every
            // fourth value meet each precision in turn; i = 4 is the first with four decimals.
            const int precision = i % 7;
            std::snprintf(buf, sizeof buf, "%.*f", precision, v);
            QCOMPARE(lab::fixedText(v, precision, "."), std::string(buf));
            // One more than above, giving 1 to 7 significant digits, since %g treats a precision
            // of 0 as 1.
            std::snprintf(buf, sizeof buf, "%.*g", precision + 1, v);
            QCOMPARE(lab::generalText(v, precision + 1, "."), std::string(buf));
        }
        std::setlocale(LC_NUMERIC, saved.c_str());
    }

    void fieldBackground()
    {
        const picture::Raster r = picture::fieldBackground();
        // The detector's pixel has to be blank before any path is drawn, or the tube could seem
        // reached with no electrons.
        QCOMPARE(r.pixel(picture::DetectorX, picture::DetectorY), picture::White);
        int ink = 0;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x) {
                const picture::Rgb c = r.pixel(x, y);
                if (c == picture::White)
                    continue;
                ++ink;
                // Everything drawn stays inside this rectangle, and the next check asks for pure
                // greys, with red, green and blue equal.
                QVERIFY2(x >= 7 && x <= 105 && y >= 36 && y <= 83, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                QVERIFY(picture::red(c) == picture::green(c) && picture::green(c) == picture::blue(c));
            }
        // An empty picture would pass the checks in the loop, so a minimum of drawn pixels is
        // asked for.
        QVERIFY(ink > 300);
    }

    // Each lock keeps its value against every command that would change it,
    // a session file among them; the commands still take the values that
    // are not locked.
    void locksKeepWhatTheLessonSet()
    {
        using lab::Locks;
        // A command that tries to change something, with a name for the failure message.
        struct Attempt {
            const char *what;
            std::function<void(Experiment &)> run;
        };
        // Makes an attempt from a change to one value: it takes the experiment's present session,
        // alters that value and restores the result. The return value of restore() is left aside,
        // because what counts is whether the locked value stayed.
        const auto session = [](auto change) {
            return [change](Experiment &e) {
                lab::Session s = e.session();
                change(s);
                e.restore(s);
            };
        };
        // Copies the present settings and changes the kind alone, so the other settings stay as
        // they are.
        const auto realApparatus = [](Experiment &e) {
            lab::ApparatusSettings a = e.state().apparatus;
            a.kind = lab::ApparatusKind::Real;
            e.setApparatus(a);
        };
        // The scan's loop runs until the scan is over, and not at all if a lock has refused it.
        const Attempt attempts[] = {
            {"another nuclide", [](Experiment &e) { e.chooseNuclide("Kr-85"); }},
            {"an unknown sample drawn", [](Experiment &e) { e.hideSample(""); }},
            {"an unknown sample chosen", [](Experiment &e) { e.hideSample("Y-90"); }},
            {"the field", [](Experiment &e) { e.setField(1500); }},
            {"the measuring time", [](Experiment &e) { e.chooseMeasuringTime(3); }},
            {"a scan", [](Experiment &e) { e.startScan({100, 400, 100, 0, true}); while (e.state().scan.active) e.tick(); }},
            {"the real apparatus", realApparatus},
            {"a session with Kr-85", session([](lab::Session &s) { s.nuclide = "Kr-85"; })},
            {"a session with the field at 1500", session([](lab::Session &s) { s.position = 1500; })},
            {"a session with 20 s", session([](lab::Session &s) { s.measuringSeconds = 20; })},
            {"a session with the real apparatus", session([](lab::Session &s) { s.apparatus.kind = lab::ApparatusKind::Real; })},
        };
        // A lock and the function that reads the value it protects, as text so that one comparison
        // serves for different types.
        struct Case {
            const char *lock;
            Locks locks;
            std::function<std::string(const Experiment &)> kept;
        };
        // The four flags are nuclide, field, time and apparatus, in this order. The nuclide's text
        // also holds whether the sample is hidden, so drawing P-32 itself as the unknown sample
        // counts as a change.
        const Case cases[] = {
            {"nuclide", Locks{true, false, false, false},
             [](const Experiment &e) { return std::string(e.state().nuclide->id) + (e.state().options.hidden ? " X" : ""); }},
            {"field", Locks{false, true, false, false},
             [](const Experiment &e) { return std::to_string(e.state().field.position); }},
            {"time", Locks{false, false, true, false},
             [](const Experiment &e) { return std::to_string(e.state().measurement.timeOption); }},
            {"apparatus", Locks{false, false, false, true},
             [](const Experiment &e) { return std::to_string(int(e.state().apparatus.kind)); }},
        };
        // Tries each lock against each attempt, including those that aim at something else,
        // because a command may change the locked value as a side effect: choosing a nuclide
        // normally moves the field.
        for (const Case &c : cases)
            for (const Attempt &a : attempts) {
                Experiment e;
                e.chooseNuclide("P-32");
                e.setField(1200);
                e.chooseMeasuringTime(0);
                // Locked only after the values are set, since the locks would refuse these
                // commands too. The starting values differ from what the attempts aim at, so a
                // change would show.
                e.setLocks(c.locks);
                const std::string before = c.kept(e);
                a.run(e);
                QVERIFY2(c.kept(e) == before, qPrintable(QStringLiteral("%1 locked, %2: %3 became %4")
                                                             .arg(c.lock, a.what, QString::fromStdString(before),
                                                                  QString::fromStdString(c.kept(e)))));
            }
        // What is not locked still changes.
        Experiment e;
        e.setLocks(Locks{false, true, false, false});
        const int field = e.state().field.position;
        QVERIFY(e.chooseNuclide("Kr-85"));
        e.chooseMeasuringTime(3);
        QCOMPARE(e.state().measurement.timeOption, 3);
        QCOMPARE(e.state().field.position, field);
        // The same value is no change: a session of the lesson itself opens.
        e.setLocks(Locks{true, true, true, true});
        // With everything locked, a session that holds the present values must still be accepted.
        QVERIFY(e.restore(e.session()));
    }

    // A locked field stays where it is when the nuclide changes, and the
    // tube is decided there for the new nuclide, as the picture shows it.
    void aLockedFieldKeepsItsPlaceForANewNuclide()
    {
        // Two experiments side by side: in one the lock holds the field at 1200, in the other it
        // is set back there by hand after each change of nuclide. Both must show the same picture
        // and agree on whether the tube is reached.
        Experiment locked;
        locked.setField(1200);
        locked.setLocks(lab::Locks{false, true, false, false});
        Experiment free;
        for (const char *id : {"Kr-85", "H-3", "P-32", "Y-90"}) {
            QVERIFY(locked.chooseNuclide(id));
            free.chooseNuclide(id);
            free.setField(1200);
            QCOMPARE(locked.state().field.position, 1200);
            QVERIFY2(locked.picture() == free.picture(), id);
            QCOMPARE(locked.snapshot(",").tubeReached, free.snapshot(",").tubeReached);
        }
    }
};

// The counter's trials against the rate it is expected to show.
class TestCounter : public QObject {
    Q_OBJECT

private slots:
    // A trial fires with probability (R + 1)/800: 799 gives exactly 1 and −1 gives exactly 0, so
    // these results do not depend on chance.
    void trialsPerTick_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("fired");
        QTest::addRow("799 fires all sixteen") << 799 << 16;
        QTest::addRow("far above fires all sixteen") << 100000 << 16;
        QTest::addRow("negative never fires") << -1 << 0;
    }

    void trialsPerTick()
    {
        QFETCH(int, rate);
        model::PulseEngine engine(3);
        // Fifty ticks, so that a rare wrong trial has a chance to show.
        for (int i = 0; i < 50; ++i)
            QTEST(model::CountPulses(engine, rate), "fired");
    }

    // Ties go to the even neighbour, and values beyond the range of int are held at its ends,
    // since converting them directly would be undefined.
    void trialRateRoundsAndClamps_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("trial");
        QTest::addRow("388.5 to even") << 388.5 << 388;
        QTest::addRow("389.5 to even") << 389.5 << 390;
        QTest::addRow("huge clamps") << 1e300 << INT_MAX;
        QTest::addRow("very negative clamps") << -1e300 << INT_MIN;
    }

    void trialRateRoundsAndClamps()
    {
        QFETCH(double, rate);
        QTEST(model::TrialRate(rate), "trial");
    }

    // Over many ticks the displayed count per second has the expected mean:
    // within five standard errors, for rates from never-firing to saturated.
    void displayedRateMatchesExpectation_data()
    {
        // The rates run from one trial in 800 up to the range where all sixteen fire in each tick.
        QTest::addColumn<int>("rate");
        QTest::addRow("R = 0: 1/800 per trial") << 0;
        QTest::addRow("R = 39") << 39;
        QTest::addRow("R = 389") << 389;
        QTest::addRow("R = 798: just below saturation") << 798;
        QTest::addRow("R = 5000: saturated") << 5000;
    }

    void displayedRateMatchesExpectation()
    {
        QFETCH(int, rate);
        constexpr int Runs = 400, Ticks = 100;  // 400 measurements of 10 s
        // For R = 389 this is 39 per second over 100 ticks, or 390 counts per measurement.
        const double expected = model::ExpectedDisplayedRate(rate) * Ticks / model::TicksPerSecond;
        for (std::uint32_t seed : {11u, 12u, 13u}) {
            model::PulseEngine engine(seed);
            double sum = 0, sumSq = 0;
            for (int run = 0; run < Runs; ++run) {
                // The pulses are added up over the whole measurement and halved once at its end.
                // Halving in each tick would round 100 times and shift the mean.
                long pulses = 0;
                for (int t = 0; t < Ticks; ++t)
                    pulses += model::CountPulses(engine, rate);
                const double shown = double(model::DisplayedCount(pulses));
                sum += shown;
                sumSq += shown * shown;
            }
            const double mean = sum / Runs;
            // A saturated counter shows 800 in each run and has no variance. The floor of 0.25
            // keeps the standard error above zero there.
            const double var = std::max(sumSq / Runs - mean * mean, 0.25);
            const double stderrOfMean = std::sqrt(var / Runs);
            // The extra 0.5 allows for the rounding of the displayed count.
            QVERIFY2(std::fabs(mean - expected) <= 5 * stderrOfMean + 0.5,
                     qPrintable(QStringLiteral("mean %1, expected %2").arg(mean).arg(expected)));
        }
    }
};

// Written out because two test classes run in one program, while Qt's ready-made main macros take
// one. qExec() returns 0 on success, and joining the results with |= keeps a failure of the first
// class when the second passes.
int main(int argc, char **argv)
{
    int status = 0;
    TestLab labTests;
    status |= QTest::qExec(&labTests, argc, argv);
    TestCounter counterTests;
    status |= QTest::qExec(&counterTests, argc, argv);
    return status;
}

#include "tst_lab.moc"
