// The observed lab: every command announces once what moved, nothing when
// nothing moved, and runs the timers a measurement needs.
#include "observedlab.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

Q_DECLARE_METATYPE(std::function<void(ObservedLab &)>)

namespace {

using Command = std::function<void(ObservedLab &)>;

// Which versions a command moved.
struct Moved {
    bool series, settings, fitRange, picture, field, measurement, scan;
    bool operator==(const Moved &) const = default;
};

Moved moved(const lab::Versions &a, const lab::Versions &b)
{
    return {a.series != b.series, a.settings != b.settings, a.fitRange != b.fitRange, a.picture != b.picture,
            a.field != b.field,   a.measurement != b.measurement, a.scan != b.scan};
}

QString text(const Moved &m)
{
    QStringList s;
    const std::pair<bool, const char *> all[] = {{m.series, "series"}, {m.settings, "settings"}, {m.fitRange, "fitRange"},
                                                 {m.picture, "picture"}, {m.field, "field"}, {m.measurement, "measurement"},
                                                 {m.scan, "scan"}};
    for (const auto &[on, name] : all)
        if (on)
            s << QLatin1String(name);
    return s.join(QLatin1Char(' '));
}

// One tick, both halves: its second half is the next command the event
// loop runs, after whatever was posted before it.
void completeTick(ObservedLab &lab)
{
    lab.tick();
    QCoreApplication::sendPostedEvents(&lab, QEvent::MetaCall);
}

// Runs a measurement to its end, tick by tick.
void measure(ObservedLab &lab, int position)
{
    lab.setField(position);
    lab.start();
    while (lab.tickTimer()->isActive())
        completeTick(lab);
}

} // namespace

Q_DECLARE_METATYPE(Moved)

class TestObservedLab : public QObject {
    Q_OBJECT

private slots:
    void eachCommandAnnouncesOnceWhatMoved_data()
    {
        QTest::addColumn<Command>("setUp");
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("expected");
        const Command none = [](ObservedLab &) {};
        const Command running = [](ObservedLab &l) {
            l.setField(1000);
            l.start();
        };
        const Command measured = [](ObservedLab &l) {
            for (int p : {600, 900, 1200, 1500})
                measure(l, p);
        };
        QTest::addRow("slider") << none << Command([](ObservedLab &l) { l.setField(1000); })
                                << "picture field";
        QTest::addRow("Start") << none << Command([](ObservedLab &l) { l.start(); }) << "measurement";
        QTest::addRow("a tick") << running << Command([](ObservedLab &l) { completeTick(l); }) << "measurement";
        QTest::addRow("Reset while measuring") << running << Command([](ObservedLab &l) { l.reset(); }) << "measurement";
        QTest::addRow("measuring time") << none << Command([](ObservedLab &l) { l.chooseMeasuringTime(2); })
                                        << "settings measurement";
        QTest::addRow("nuclide") << none << Command([](ObservedLab &l) { l.chooseNuclide("Kr-85"); })
                                 << "settings fitRange picture measurement";
        QTest::addRow("unknown nuclide") << none << Command([](ObservedLab &l) { l.chooseNuclide("Xx-1"); }) << "";
        QTest::addRow("background") << none << Command([](ObservedLab &l) { l.setBackground(true, 0.3); }) << "settings";
        QTest::addRow("bad background rate") << none << Command([](ObservedLab &l) { l.setBackground(true, -1); })
                                             << "";
        QTest::addRow("scan") << none
                              << Command([](ObservedLab &l) { l.startScan({100, 400, 100, 0, false}); })
                              << "settings picture field measurement scan";
        QTest::addRow("Löschen") << measured << Command([](ObservedLab &l) { l.clearSeries(); }) << "series fitRange";
        QTest::addRow("fit range step") << measured
                                        << Command([](ObservedLab &l) { l.stepFitRangeEnd(lab::RangeEnd::Lower, 1); })
                                        << "fitRange";
        QTest::addRow("stop after point without a scan") << none
                                                         << Command([](ObservedLab &l) { l.stopScanAfterPoint(); })
                                                         << "";
    }

    void eachCommandAnnouncesOnceWhatMoved()
    {
        QFETCH(Command, setUp);
        QFETCH(Command, command);
        QFETCH(QString, expected);
        ObservedLab lab{model::PulseEngine(3)};
        setUp(lab);
        const lab::Versions before = lab.versions();
        QSignalSpy spy(&lab, &ObservedLab::changed);
        command(lab);
        if (expected.isEmpty()) {
            QCOMPARE(spy.count(), 0);
            return;
        }
        QCOMPARE(spy.count(), 1);
        const auto announcedBefore = spy.at(0).at(0).value<LabChange>().before;
        const auto announcedNow = spy.at(0).at(0).value<LabChange>().now;
        QVERIFY(announcedBefore == before);
        QVERIFY(announcedNow == lab.versions());
        QCOMPARE(text(moved(before, lab.versions())), expected);
    }

    // The 100 ms timer runs exactly while a measurement runs in real time;
    // a fast scan runs on its own, quicker timer.
    void timersFollowTheMeasurement()
    {
        ObservedLab lab{model::PulseEngine(1)};
        QVERIFY(!lab.tickTimer()->isActive());
        QCOMPARE(lab.tickTimer()->interval(), 100);
        lab.start();
        QVERIFY(lab.tickTimer()->isActive());
        lab.reset();
        QVERIFY(!lab.tickTimer()->isActive());
        measure(lab, 1000);
        QCOMPARE(lab.experiment().series().rows().size(), std::size_t(1));
        QVERIFY(!lab.tickTimer()->isActive());

        QVERIFY(lab.startScan({100, 300, 100, 0, true}));
        QVERIFY(!lab.tickTimer()->isActive());
        QTRY_VERIFY(!lab.state().scan.active);
        QCOMPARE(lab.experiment().series().rows().size(), std::size_t(4));
    }

    // A command pending when a tick begins runs between its halves (as the
    // classic program lets pending events run there) and announces itself;
    // the tick announces what it moved after it, with the field it left.
    void aCommandInsideATickIsAnnouncedOnItsOwn()
    {
        ObservedLab lab{model::PulseEngine(2)};
        lab.setField(1000);
        lab.start();
        QSignalSpy spy(&lab, &ObservedLab::changed);
        QMetaObject::invokeMethod(&lab, [&lab] { lab.setField(1200); }, Qt::QueuedConnection);
        lab.tick();
        QCOMPARE(spy.count(), 0);  // the first half announces nothing yet
        QCOMPARE(lab.state().measurement.TickCount, 1);
        QCoreApplication::sendPostedEvents(&lab, QEvent::MetaCall);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(lab.state().field.position, 1200);
        QVERIFY(spy.at(0).at(0).value<LabChange>().now == spy.at(1).at(0).value<LabChange>().before);
    }

    // A tick that begins while the last one still waits for its second half
    // completes that one first: no tick is lost or counted twice, and the
    // event loop's late second halves do nothing.
    void aTickNeverOverlapsTheLast()
    {
        ObservedLab lab{model::PulseEngine(3)};
        lab.setField(1000);
        lab.start();
        for (int i = 0; i < 5; ++i)
            lab.tick();
        QCOMPARE(lab.state().measurement.TickCount, 5);
        QCoreApplication::sendPostedEvents(&lab, QEvent::MetaCall);
        QCOMPARE(lab.state().measurement.TickCount, 5);
        ObservedLab same{model::PulseEngine(3)};
        same.setField(1000);
        same.start();
        for (int i = 0; i < 5; ++i)
            completeTick(same);
        QCOMPARE(lab.state().measurement.PulseCount, same.state().measurement.PulseCount);
        QCOMPARE(lab.experiment().snapshot(",").counter, same.experiment().snapshot(",").counter);
    }

    // Dragging an end of the fit range: a move that lands on the same point
    // moves nothing, so nothing is computed or drawn anew.
    void aDragWithinOnePointMovesNothing()
    {
        ObservedLab lab{model::PulseEngine(4)};
        for (int p : {500, 700, 900, 1100, 1300, 1500, 1700})
            measure(lab, p);
        const double e = lab.experiment().analysis().points.at(3).energy;
        lab.setFitRangeEnd(lab::RangeEnd::Lower, e);
        QSignalSpy spy(&lab, &ObservedLab::changed);
        lab.setFitRangeEnd(lab::RangeEnd::Lower, e + 1e-6);
        lab.setFitRangeEnd(lab::RangeEnd::Lower, e);
        QCOMPARE(spy.count(), 0);
        lab.stepFitRangeEnd(lab::RangeEnd::Lower, 1);
        QCOMPARE(spy.count(), 1);
    }

    // How the lab is shown moves in the same announcement as the rest: the
    // page on top (Auswertung over Messreihe, closed back to it), the
    // language, the colours; once per change and nothing when nothing moved.
    void pagesLanguageAndColoursAreAnnounced()
    {
        ObservedLab lab{model::PulseEngine(5)};
        QSignalSpy spy(&lab, &ObservedLab::changed);
        const auto last = [&spy] { return spy.constLast().at(0).value<LabChange>(); };
        lab.openPage(PageId::Analysis);
        QCOMPARE(spy.count(), 1);
        QVERIFY(last().moved(&Presentation::page) && !last().moved(&Presentation::language));
        QVERIFY(last().before == last().now);
        lab.openPage(PageId::Analysis);
        QCOMPARE(spy.count(), 1);
        lab.closePage();
        QCOMPARE(lab.presentation().page, std::optional<PageId>(PageId::Series));
        lab.closePage();
        QCOMPARE(lab.presentation().page, std::optional<PageId>());
        lab.closePage();
        QCOMPARE(spy.count(), 3);
        lab.setLanguage(QStringLiteral("uk"));
        QCOMPARE(spy.count(), 4);
        QCOMPARE(last().shownBefore.language, QString());
        QCOMPARE(last().shown.language, QStringLiteral("uk"));
        lab.setColourProfile(ColourProfile::Projector);
        QCOMPARE(spy.count(), 5);
        QVERIFY(last().moved(&Presentation::colours) && !last().moved(&Presentation::page));
        lab.setField(900);  // the lab moves; how it is shown stays
        QCOMPARE(spy.count(), 6);
        QVERIFY(last().moved(&lab::Versions::field) && last().shownBefore == last().shown);
    }
};

QTEST_GUILESS_MAIN(TestObservedLab)
#include "tst_observedlab.moc"
