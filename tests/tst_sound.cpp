// The counter tube's clicks through the real window and its lab, heard by a
// recording sink in place of a sound device: with the sound on, a
// measurement stepped tick by tick schedules as many clicks as the counter
// rises; with the sound off, in a fast scan and at Start or Reset none; no
// sound device gives one note, and so does a missing sound plugin. And the
// desktop's stream of samples puts each click at its own sample.
#include "audioclickplayer.h"
#include "clickplayer.h"
#include "clickstream.h"
#include "form_access.h"
#include "unit1.h"

#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <numeric>

namespace {

// What a sink was asked to do, kept where the test reads it after the sink
// has gone to the window.
struct Recording {
    int opened = 0, closed = 0;
    std::vector<std::vector<int>> ticks;  // each play() call's times
    long clicks() const
    {
        return std::accumulate(ticks.begin(), ticks.end(), 0L, [](long n, const auto &t) { return n + long(t.size()); });
    }
};

class RecordingSink : public ClickSink {
public:
    RecordingSink(Recording &r, bool device = true) : r_(r), device_(device) {}
    bool open() override
    {
        ++r_.opened;
        return device_;
    }
    void close() override { ++r_.closed; }
    void play(const std::vector<int> &times) override { r_.ticks.push_back(times); }

private:
    Recording &r_;
    bool device_;
};

// A window whose ticks come from the test alone, heard by the recording.
std::unique_ptr<TForm1> listenedForm(Recording &r, bool device = true)
{
    auto form = std::make_unique<TForm1>();
    TForm1Test::timer(*form)->setInterval(24 * 3600 * 1000);
    TForm1Test::reseed(*form, 1);
    TForm1Test::useSink(*form, std::make_unique<RecordingSink>(r, device));
    return form;
}

void ticks(TForm1 &form, int n)
{
    for (int i = 0; i < n; ++i)
        TForm1Test::tick(form);
}

int counter(TForm1 &form)
{
    return ui(form).Edit4->text().trimmed().toInt();
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // Sound on: each tick's clicks are scheduled at its announcement, as
    // many as the counter rose, within the tick and spread over it.
    void measurementClicksAsTheCounterRises()
    {
        Recording r;
        auto form = listenedForm(r);
        form->lab().setSound(true);
        QCOMPARE(r.opened, 1);
        ui(*form).ScrollBar1->setValue(1000);
        ui(*form).RadioButton1->click();  // 5 s
        ui(*form).Button1->click();
        int shown = counter(*form);
        QCOMPARE(shown, 0);
        for (int tick = 0; tick < 50; ++tick) {
            const std::size_t played = r.ticks.size();
            TForm1Test::tick(*form);
            const int rise = counter(*form) - shown;
            shown = counter(*form);
            QCOMPARE(int(r.ticks.size() - played), rise > 0 ? 1 : 0);
            if (rise > 0) {
                const std::vector<int> &times = r.ticks.back();
                QCOMPARE(int(times.size()), rise);
                QVERIFY(std::is_sorted(times.begin(), times.end()));
                QVERIFY(times.front() >= 0 && times.back() < lab::TickMicroseconds);
            }
        }
        QVERIFY(!form->lab().state().measurement.running);
        QVERIFY2(shown > 100, qPrintable(QString::number(shown)));
        QCOMPARE(r.clicks(), long(shown));
        // Not one burst: about 4 clicks per tick, spread over its 100 ms.
        double span = 0;
        for (const std::vector<int> &t : r.ticks)
            span += t.back() - t.front();
        QVERIFY2(span / double(r.ticks.size()) > 0.3 * lab::TickMicroseconds, qPrintable(QString::number(span)));
    }

    // A background measurement's pulses are pulses too.
    void backgroundMeasurementClicks()
    {
        Recording r;
        auto form = listenedForm(r);
        form->lab().setSound(true);
        QVERIFY(form->lab().setBackground(true, 40));
        QVERIFY(form->lab().startBackgroundMeasurement(2));
        ticks(*form, 20);
        QVERIFY(!form->lab().state().measurement.running);
        QVERIFY(counter(*form) > 20);
        QCOMPARE(r.clicks(), long(counter(*form)));
    }

    // Off by default: the sink is never opened and hears nothing; switched
    // off during a measurement it is closed and hears no more; switched on
    // again, it clicks for what comes, not for what was.
    void soundOff()
    {
        Recording r;
        auto form = listenedForm(r);
        QVERIFY(!form->lab().presentation().sound);
        ui(*form).ScrollBar1->setValue(1000);
        ui(*form).Button1->click();
        ticks(*form, 30);
        QVERIFY(counter(*form) > 0);
        QCOMPARE(r.opened, 0);
        QVERIFY(r.ticks.empty());

        form->lab().setSound(true);
        const int atSwitch = counter(*form);
        ticks(*form, 30);
        QCOMPARE(r.clicks(), long(counter(*form) - atSwitch));
        form->lab().setSound(false);
        QCOMPARE(r.closed, 1);
        const long heard = r.clicks();
        ticks(*form, 30);
        QCOMPARE(r.clicks(), heard);
    }

    // Start and Reset make the counter jump, a nuclide change blanks it:
    // no clicks for them.
    void startAndResetAreSilent()
    {
        Recording r;
        auto form = listenedForm(r);
        form->lab().setSound(true);
        ui(*form).ScrollBar1->setValue(1000);
        ui(*form).Button1->click();
        ticks(*form, 30);
        const long heard = r.clicks();
        const std::size_t played = r.ticks.size();
        ui(*form).Button1->click();
        ui(*form).Button7->click();
        ui(*form).RadioButton8->click();
        QCOMPARE(r.ticks.size(), played);
        QCOMPARE(r.clicks(), heard);
    }

    // A fast scan runs hundreds of ticks in moments: silent.
    void fastScanIsSilent()
    {
        Recording r;
        auto form = listenedForm(r);
        form->lab().setSound(true);
        QVERIFY(form->lab().startScan({800, 1400, 200, 0, true}));
        QTRY_VERIFY_WITH_TIMEOUT(!form->lab().state().scan.active, 20000);
        QCOMPARE(form->lab().experiment().series().rows().size(), std::size_t(4));
        QVERIFY(r.ticks.empty());
    }

    // No sound device: one note in the program's language, once, however
    // often the sound is switched on; the measurement runs as ever.
    void noDeviceOneNote()
    {
        Recording r;
        auto form = listenedForm(r, false);
        QSignalSpy notes(TForm1Test::clicks(*form), &CounterClicks::unavailable);
        form->lab().setSound(true);
        QCOMPARE(notes.count(), 1);
        QCOMPARE(notes.at(0).at(0).toString(), CounterClicks::unavailableText());
        auto *note = form->findChild<QMessageBox *>(QStringLiteral("note"));
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), CounterClicks::unavailableText());
        QVERIFY(note->windowModality() == Qt::NonModal);
        note->close();
        form->lab().setSound(false);
        form->lab().setSound(true);
        QCOMPARE(r.opened, 2);
        QCOMPARE(notes.count(), 1);
        ui(*form).ScrollBar1->setValue(1000);
        ui(*form).Button1->click();
        ticks(*form, 10);
        QVERIFY(counter(*form) > 0);
        QVERIFY(r.ticks.empty());
        QCOMPARE(r.closed, 0);  // nothing was open to close
    }

    // The desktop's player is a plugin, looked for in each folder in turn;
    // a folder without it, or with a file of its name that is no plugin,
    // is passed over.
    void pluginFoundInItsFolder_data()
    {
        QTest::addColumn<QStringList>("folders");  // "plugin": the build's; "empty"; "broken": a file of its name
        QTest::addColumn<bool>("loads");
        QTest::addRow("the build's folder") << QStringList{"plugin"} << true;
        QTest::addRow("an empty folder first, then the build's") << QStringList{"empty", "plugin"} << true;
        QTest::addRow("a broken file first, then the build's") << QStringList{"broken", "plugin"} << true;
        QTest::addRow("no folder") << QStringList{} << false;
        QTest::addRow("only an empty folder") << QStringList{"empty"} << false;
        QTest::addRow("only a broken file") << QStringList{"broken"} << false;
    }
    void pluginFoundInItsFolder()
    {
        QFETCH(QStringList, folders);
        QFETCH(bool, loads);
        QTemporaryDir empty, broken;
        QFile junk(broken.filePath(QStringLiteral(BETA_SOUND_PLUGIN ".so")));
        QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("not a library") > 0);
        junk.close();
        QStringList dirs;
        for (const QString &f : folders)
            dirs.append(f == "plugin" ? QStringLiteral(BETA_SOUND_PLUGIN_BUILD_DIR) : f == "empty" ? empty.path() : broken.path());
        PluginClickPlayer player(dirs);
        if (!loads)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Sound plugin .* not loaded"));
        QVERIFY2(player.load() == loads, qPrintable(player.loadProblem()));
        QCOMPARE(player.loadProblem().isEmpty(), loads);
        QTest::failOnWarning(QRegularExpression("^Sound plugin"));
        QCOMPARE(player.load(), loads);  // tried once: no second warning
        if (loads && player.open()) {
            player.play({1000});
            player.close();
        }
    }

    // The program without its sound plugin is a program without a sound
    // device: one note, once, and the measurement runs as ever.
    void noPluginOneNote()
    {
        Recording unused;
        auto form = listenedForm(unused);
        QTemporaryDir nowhere;
        TForm1Test::useSink(*form, std::make_unique<PluginClickPlayer>(QStringList{nowhere.path()}));
        QSignalSpy notes(TForm1Test::clicks(*form), &CounterClicks::unavailable);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Sound plugin .* not loaded"));
        form->lab().setSound(true);
        QCOMPARE(notes.count(), 1);
        auto *note = form->findChild<QMessageBox *>(QStringLiteral("note"));
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), CounterClicks::unavailableText());
        note->close();
        QTest::failOnWarning(QRegularExpression("^Sound plugin"));
        form->lab().setSound(false);
        form->lab().setSound(true);
        QCOMPARE(notes.count(), 1);
        ui(*form).ScrollBar1->setValue(1000);
        ui(*form).Button1->click();
        ticks(*form, 10);
        QVERIFY(counter(*form) > 0);
    }

    // The desktop's stream: each click begins at the sample of its time
    // after the tick's start, whatever blocks the device asks for, and the
    // tick's start is reported in the block that holds it.
    void streamPlacesClicksAtTheirSamples_data()
    {
        QTest::addColumn<int>("block");
        QTest::addRow("one block") << 48000;
        QTest::addRow("blocks of 441") << 441;
        QTest::addRow("blocks of 7") << 7;
    }
    void streamPlacesClicksAtTheirSamples()
    {
        QFETCH(int, block);
        constexpr int Rate = 48000;
        ClickStream stream(Rate);
        const std::vector<float> &click = stream.click();
        QCOMPARE(int(click.size()), 72);  // 1.5 ms
        const auto now = ClickStream::Clock::now();
        std::vector<float> before(1000);
        stream.render(before.data(), int(before.size()), now);
        QVERIFY(std::all_of(before.begin(), before.end(), [](float v) { return v == 0; }));
        const auto announced = now;
        stream.schedule({0, 250, 50000, 99990}, announced);  // µs: samples 0, 12, 2400, 4799
        std::vector<float> out(Rate / 5);
        std::vector<int> tickStarts;
        for (int at = 0; at < int(out.size()); at += block) {
            const int n = std::min(block, int(out.size()) - at);
            for (const ClickStream::TickStart &s : stream.render(out.data() + at, n, now + std::chrono::milliseconds(5))) {
                QVERIFY(s.announced == announced);
                tickStarts.push_back(at + s.frame);
            }
        }
        QCOMPARE(tickStarts, std::vector<int>{0});
        std::vector<float> expected(out.size(), 0.0f);
        for (int start : {0, 12, 2400, 4799})
            for (std::size_t i = 0; i < click.size(); ++i)
                expected[std::size_t(start) + i] += click[i];
        for (float &v : expected)
            v = std::clamp(v, -1.0f, 1.0f);
        QCOMPARE(out, expected);
        QCOMPARE(stream.position(), 1000 + std::int64_t(out.size()));
        QCOMPARE(stream.dropped(), 0);
    }

    // Where a sound device exists, the desktop's player takes it and every
    // tick handed to it reaches the device; closed, it lets go (skipped on
    // a machine without one).
    void playerReachesTheDevice()
    {
        AudioClickPlayer player;
        if (!player.open())
            QSKIP("no sound device here");
        QVERIFY(player.open());  // open already: stays open
        for (int tick = 0; tick < 3; ++tick)
            player.play({1000, 50000});
        QTRY_VERIFY_WITH_TIMEOUT(int(player.delays().size()) + player.dropped() == 3, 10000);
        player.close();
        QVERIFY(player.delays().empty());
        player.play({1000});  // closed: nothing happens
    }

    // A device that stalled takes the ticks announced meanwhile too late:
    // they are dropped, not played as one burst; the next tick plays.
    void streamDropsTicksTooLate()
    {
        ClickStream stream(48000);
        const auto t0 = ClickStream::Clock::now();
        for (int tick = 0; tick < 5; ++tick)
            stream.schedule({1000, 30000, 70000}, t0 + tick * std::chrono::milliseconds(100));
        std::vector<float> out(4800);
        const auto resumed = t0 + std::chrono::milliseconds(450);  // ticks 0..3 are more than 100 ms old
        QCOMPARE(stream.render(out.data(), int(out.size()), resumed).size(), std::size_t(1));
        QCOMPARE(stream.dropped(), 4);
        const int loud = int(std::count_if(out.begin(), out.end(), [](float v) { return v != 0; }));
        QVERIFY2(loud > 0 && loud <= 3 * int(stream.click().size()), qPrintable(QString::number(loud)));
    }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
