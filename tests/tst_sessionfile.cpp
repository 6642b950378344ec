// The session file without any widget: what the experiment saves it opens
// again unchanged; files edited by hand or written by a later version open;
// bad files are refused with a message that says what is wrong, and files
// too large are refused before they are read. Also the CSV bytes.
#include "analysis.h"
#include "csv.h"
#include "experiment.h"
#include "session_cases.h"
#include "sessionfile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An experiment with rows of two nuclides and a background row, left on a
// third as the unknown sample, with other settings.
lab::Experiment measuredExperiment()
{
    lab::Experiment e(model::PulseEngine(5));
    for (const auto &[id, positions] : {std::pair<const char *, std::vector<int>>{"P-32", {600, 1000, 1400}},
                                        {"Kr-85", {300, 412}}}) {
        e.chooseNuclide(id);
        for (int p : positions) {
            e.setField(p);
            e.start();
            while (e.state().measurement.running)
                e.tick();
        }
    }
    e.setBackground(true, 0.8);
    e.startBackgroundMeasurement(5);
    while (e.state().measurement.running)
        e.tick();
    e.hideSample("Cs-137");
    e.chooseMeasuringTime(3);
    e.setField(777);
    return e;
}

} // namespace

Q_DECLARE_METATYPE(lab::ScanSettings)

class TestSessionFile : public QObject {
    Q_OBJECT

private slots:
    // Everything the experiment keeps comes back: settings, rows with their
    // numbers, B, Ek, times and counts to the last bit.
    void experimentRoundTrip()
    {
        const lab::Experiment before = measuredExperiment();
        const lab::Session saved = before.session();
        QCOMPARE(saved.rows.size(), std::size_t(6));
        QVERIFY(saved.rows.back().background);
        QVERIFY(saved.options.background && saved.options.hidden);
        QCOMPARE(saved.options.backgroundRate, 0.8);
        const sessionio::Loaded loaded = sessionio::fromJson(sessionio::toJson(saved));
        QVERIFY2(loaded.session, qPrintable(loaded.problem));
        QVERIFY(*loaded.session == saved);

        lab::Experiment after(model::PulseEngine(1));
        QVERIFY(after.restore(*loaded.session));
        QVERIFY(after.session() == saved);
        QCOMPARE(after.state().nuclide->id, "Cs-137");
        QCOMPARE(after.state().field.position, 777);
        QCOMPARE(after.state().measurement.timeOption, 3);
        QVERIFY(after.state().options == before.state().options);
        QCOMPARE(after.snapshot(",").nuclideName, std::string("X"));
        QCOMPARE(after.state().loaded.EMax, 0.511);
        QCOMPARE(after.snapshot(",").fluxDensity, before.snapshot(",").fluxDensity);
        QCOMPARE(after.state().field.DetectorHit, before.state().field.DetectorHit);
        // The same analysis from the same rows.
        after.chooseNuclide("P-32");
        lab::Experiment again = measuredExperiment();
        again.chooseNuclide("P-32");
        QCOMPARE(after.analysis().fit.eMax, again.analysis().fit.eMax);
    }

    void emptySeriesRoundTrip()
    {
        const lab::Experiment fresh;
        const sessionio::Loaded loaded = sessionio::fromJson(sessionio::toJson(fresh.session()));
        QVERIFY2(loaded.session, qPrintable(loaded.problem));
        QVERIFY(*loaded.session == fresh.session());
    }

    void goodFilesOpen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const cases::File &f : cases::goodFiles())
            QTest::addRow("%s", f.tag) << f.bytes;
    }

    void goodFilesOpen()
    {
        QFETCH(QByteArray, bytes);
        const sessionio::Loaded loaded = sessionio::fromJson(bytes);
        QVERIFY2(loaded.session, qPrintable(loaded.problem));
        QVERIFY(loaded.problem.isEmpty());
        QVERIFY(*loaded.session == cases::handWrittenSession());
    }

    // A file from before the real apparatus opens as the ideal one, its rows
    // as the ideal counter's; the real apparatus's values left out of a file
    // are its defaults.
    void apparatusOfAFile()
    {
        const sessionio::Loaded before = sessionio::fromJson(cases::HandWritten);
        QVERIFY(before.session);
        QVERIFY(before.session->apparatus == lab::ApparatusSettings{});
        for (const model::SeriesRow &r : before.session->rows)
            QCOMPARE(r.counter, model::Counter::Ideal);
        const sessionio::Loaded real = sessionio::fromJson(cases::RealApparatus);
        QVERIFY2(real.session, qPrintable(real.problem));
        QVERIFY(*real.session == cases::realApparatusSession());
        QCOMPARE(real.session->apparatus.windowThickness, lab::ApparatusSettings::DefaultWindowThickness);
        lab::Experiment e;
        QVERIFY(e.restore(*real.session));
        QVERIFY(e.snapshot(",").realApparatus);
        QVERIFY(e.session() == cases::realApparatusSession());
    }

    // A real session: the apparatus and its counter's rows come back.
    void realApparatusRoundTrip()
    {
        lab::Experiment e(model::PulseEngine(12));
        lab::ApparatusSettings a;
        a.kind = lab::ApparatusKind::Real;
        a.windowThickness = 1.7;
        a.momentumWidth = 0.031;
        a.deadTime = 2.5e-4;
        a.activity = 2345.6;
        QVERIFY(e.setApparatus(a));
        e.setField(900);
        e.start();
        while (e.state().measurement.running)
            e.tick();
        const lab::Session saved = e.session();
        QCOMPARE(saved.rows.back().counter, model::Counter::Real);
        const sessionio::Loaded loaded = sessionio::fromJson(sessionio::toJson(saved));
        QVERIFY2(loaded.session, qPrintable(loaded.problem));
        QVERIFY(*loaded.session == saved);
        QVERIFY(loaded.session->apparatus == a);
    }

    // What the user set up for the lesson tools and the fit range they moved
    // come back: the scan as typed, the background measurement's length and
    // the range, which differs from the default range of the same rows.
    void lessonToolsAndFitRangeRoundTrip()
    {
        lab::Experiment before = measuredExperiment();
        before.chooseNuclide("P-32");
        for (int p = 400; p <= 2400; p += 200) {
            before.setField(p);
            before.start();
            while (before.state().measurement.running)
                before.tick();
        }
        const lab::ScanSettings typed{2900, 350, 25, 3, true};
        QVERIFY(before.planScan(typed));
        QVERIFY(before.setBackgroundSeconds(45));
        const lab::FitRange standard = before.analysis().range;
        before.stepFitRangeEnd(lab::RangeEnd::Lower, 1);
        before.stepFitRangeEnd(lab::RangeEnd::Upper, -2);
        const lab::FitRange moved = before.analysis().range;
        QVERIFY(moved.lo > standard.lo && moved.hi < standard.hi);

        const lab::Session saved = before.session();
        QVERIFY(saved.scan == typed);
        QCOMPARE(saved.backgroundSeconds, 45);
        QVERIFY(saved.fitRange == moved);
        const sessionio::Loaded loaded = sessionio::fromJson(sessionio::toJson(saved));
        QVERIFY2(loaded.session, qPrintable(loaded.problem));
        QVERIFY(*loaded.session == saved);

        lab::Experiment after(model::PulseEngine(1));
        QVERIFY(after.restore(*loaded.session));
        QVERIFY(after.state().scanPlan == typed);
        QCOMPARE(after.state().backgroundSeconds, 45);
        QCOMPARE(after.analysis().range.lo, moved.lo);
        QCOMPARE(after.analysis().range.hi, moved.hi);
        QCOMPARE(after.analysis().fit.eMax, before.analysis().fit.eMax);
        QVERIFY(after.session() == saved);
        // Back to the default range, it is the one of the rows.
        after.resetFitRange();
        QCOMPARE(after.analysis().range.lo, standard.lo);
        QCOMPARE(after.analysis().range.hi, standard.hi);
    }

    // A file from before the lesson tools' values opens with their defaults
    // and the default fit range, also over an experiment where they were set.
    void fileWithoutLessonToolsOpensWithDefaults()
    {
        const sessionio::Loaded loaded = sessionio::fromJson(cases::HandWritten);
        QVERIFY2(loaded.session, qPrintable(loaded.problem));
        QVERIFY(loaded.session->scan == lab::DefaultScanPlan);
        QCOMPARE(loaded.session->backgroundSeconds, lab::DefaultBackgroundSeconds);
        QVERIFY(!loaded.session->fitRange);

        lab::Experiment e = measuredExperiment();
        e.chooseNuclide("P-32");
        QVERIFY(e.planScan({500, 900, 10, 0, true}));
        QVERIFY(e.setBackgroundSeconds(300));
        e.setFitRangeEnd(lab::RangeEnd::Upper, 0.4);
        QVERIFY(e.session().fitRange);
        QVERIFY(e.restore(*loaded.session));
        QVERIFY(e.state().scanPlan == lab::DefaultScanPlan);
        QCOMPARE(e.state().backgroundSeconds, lab::DefaultBackgroundSeconds);
        QVERIFY(!e.session().fitRange);
        QVERIFY(e.session() == cases::handWrittenSession());
    }

    // A lesson's seed, locks and hidden parts are read as written and come
    // back when saved; a file without them holds none, and restoring leaves
    // them to the window.
    void lessonOfAFile()
    {
        const sessionio::Loaded loaded = sessionio::fromJson(cases::Lesson);
        QVERIFY2(loaded.session, qPrintable(loaded.problem));
        QVERIFY(*loaded.session == cases::lessonSession());
        const sessionio::Loaded again = sessionio::fromJson(sessionio::toJson(*loaded.session));
        QVERIFY2(again.session, qPrintable(again.problem));
        QVERIFY(*again.session == cases::lessonSession());
        QVERIFY(!sessionio::fromJson(cases::HandWritten).session->lesson);
        lab::Experiment e;
        QVERIFY(e.restore(*loaded.session));
        QVERIFY(e.session() == cases::handWrittenSession());
    }

    // Values left out of "scan" keep their defaults.
    void lessonToolsOfAFile()
    {
        const sessionio::Loaded loaded = sessionio::fromJson(cases::LessonTools);
        QVERIFY2(loaded.session, qPrintable(loaded.problem));
        QVERIFY(*loaded.session == cases::lessonToolsSession());
        QCOMPARE(loaded.session->scan.from, lab::DefaultScanPlan.from);
        QCOMPARE(loaded.session->scan.timeOption, lab::DefaultScanPlan.timeOption);
        lab::Experiment e;
        QVERIFY(e.restore(*loaded.session));
        QVERIFY(e.session() == cases::lessonToolsSession());
        QCOMPARE(e.analysis().range.lo, 0.25);
        QCOMPARE(e.analysis().range.hi, 1.2);
    }

    // The file's limit of a fit range lies above every energy the tube can
    // see, so every range the user can set is saved and opens again.
    void everyEnergyOfTheTubeFitsTheFitRangeLimit()
    {
        for (const model::NuclideParameters &n : model::Nuclides) {
            const model::SeriesRow top = lab::sessionRow(n.id, lab::LastPosition, 10, 0);
            QVERIFY2(top.energy > 0 && top.energy <= lab::MaxFitEnergy, n.id);
            QVERIFY(lab::validFitRange({0, top.energy}));
        }
    }

    // B and Ek are the program's, not the file's: the file says 0.5239 MeV.
    void energyComesFromThePosition()
    {
        const sessionio::Loaded loaded = sessionio::fromJson(cases::HandWritten);
        QVERIFY(loaded.session);
        const model::SeriesRow &r = loaded.session->rows.at(1);
        QCOMPARE(r.energy, model::DetectorEnergy(0.1));
        QVERIFY(r.energy != 0.5239);
    }

    // A row's stored B and Ek may differ from what the program computes from
    // nuclide and position by at most 1e-4 (T, MeV), twice the rounding of
    // the table's four decimals: just inside that the file opens with the
    // program's values, just outside it is refused, naming the value.
    void storedFieldAndEnergyAtTheirTolerance_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("offset");  // stored minus computed
        QTest::addColumn<bool>("opens");
        for (const char *key : {"tesla", "energy"}) {
            QTest::addRow("%s 0.95e-4 above", key) << key << 0.95e-4 << true;
            QTest::addRow("%s 0.95e-4 below", key) << key << -0.95e-4 << true;
            QTest::addRow("%s 1.05e-4 above", key) << key << 1.05e-4 << false;
            QTest::addRow("%s 1.05e-4 below", key) << key << -1.05e-4 << false;
        }
    }

    void storedFieldAndEnergyAtTheirTolerance()
    {
        QFETCH(QString, key);
        QFETCH(double, offset);
        QFETCH(bool, opens);
        // The hand-written file's second row: P-32 at 1000.
        const model::SeriesRow computed = lab::sessionRow("P-32", 1000, 10, 123);
        double tesla = computed.tesla, energy = computed.energy;
        (key == "tesla" ? tesla : energy) += offset;
        const QByteArray stored = R"("tesla": )" + QByteArray::number(tesla, 'g', 17) + R"(, "energy": )"
            + QByteArray::number(energy, 'g', 17);
        const sessionio::Loaded loaded = sessionio::fromJson(cases::edited(R"("tesla": 0.1, "energy": 0.5239)", stored));
        if (opens) {
            QVERIFY2(loaded.session, qPrintable(loaded.problem));
            QCOMPARE(loaded.session->rows.at(1).tesla, computed.tesla);
            QCOMPARE(loaded.session->rows.at(1).energy, computed.energy);
        } else {
            QVERIFY(!loaded.session);
            const QString blamed = key == "tesla" ? QStringLiteral("Messung 2: Die Flussdichte B in Tesla („tesla“) passt nicht")
                                                  : QStringLiteral("Messung 2: Die Energie Ek in MeV („energy“) passt nicht");
            QVERIFY2(loaded.problem.startsWith(blamed), qPrintable(loaded.problem));
        }
    }

    void badFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        for (const cases::File &f : cases::badFiles())
            QTest::addRow("%s", f.tag) << f.bytes << f.problem;
    }

    void badFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const sessionio::Loaded loaded = sessionio::fromJson(bytes);
        QVERIFY(!loaded.session);
        QCOMPARE(loaded.problem, problem);
    }

    void exactlyTheRowLimitOpens()
    {
        const sessionio::Loaded loaded = sessionio::fromJson(cases::manyRows(lab::MaxSessionRows));
        QVERIFY2(loaded.session, qPrintable(loaded.problem));
        QCOMPARE(loaded.session->rows.size(), std::size_t(lab::MaxSessionRows));
        QCOMPARE(loaded.session->rows.back().number, lab::MaxSessionRows);
    }

    // The largest series the program opens, as it writes it with its longest
    // values, stays within the size limit.
    void largestSessionFitsTheSizeLimit()
    {
        lab::Session s;
        for (int i = 0; i < lab::MaxSessionRows; ++i)
            s.rows.push_back(lab::sessionRow("Pb-210", 3199, 3599.9, 999999999, true, model::Counter::Real));
        QVERIFY(sessionio::toJson(s).size() < sessionio::MaxFileBytes);
    }

    // A restore with a session the program cannot have changes nothing.
    void restoreRefusesUnknownSettings_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<double>("activity");  // kBq
        const double activity = lab::ApparatusSettings::DefaultActivity;
        QTest::addRow("unknown nuclide") << "Xx-1" << 10 << activity;
        QTest::addRow("measuring time 7 s") << "P-32" << 7 << activity;
        QTest::addRow("an activity of 0 kBq") << "P-32" << 10 << 0.0;
    }

    void restoreRefusesUnknownSettings()
    {
        QFETCH(QString, nuclide);
        QFETCH(int, seconds);
        QFETCH(double, activity);
        lab::Experiment e = measuredExperiment();
        const lab::Session before = e.session();
        lab::Session s = cases::handWrittenSession();
        s.nuclide = nuclide.toStdString();
        s.measuringSeconds = seconds;
        s.apparatus.activity = activity;
        QVERIFY(!e.restore(s));
        QVERIFY(e.session() == before);
    }

    // A restore with lesson tools' values or a fit range the program cannot
    // have changes nothing and announces nothing.
    void restoreRefusesLessonValuesItCannotHave_data()
    {
        QTest::addColumn<lab::ScanSettings>("scan");
        QTest::addColumn<int>("backgroundSeconds");
        QTest::addColumn<double>("fitFrom");  // MeV; NaN: no fit range
        QTest::addColumn<double>("fitTo");
        const lab::ScanSettings plan = lab::DefaultScanPlan;
        const double none = std::nan("");
        QTest::addRow("scan step 0") << lab::ScanSettings{100, 3000, 0, 1, false} << 60 << none << none;
        QTest::addRow("scan beyond the slider") << lab::ScanSettings{100, 3201, 100, 1, false} << 60 << none << none;
        QTest::addRow("scan with a fifth measuring time") << lab::ScanSettings{100, 3000, 100, 4, false} << 60 << none << none;
        QTest::addRow("background measurement of 0 s") << plan << 0 << none << none;
        QTest::addRow("background measurement of 3601 s") << plan << 3601 << none << none;
        QTest::addRow("fit range upside down") << plan << 60 << 1.2 << 0.6;
        QTest::addRow("fit range below zero") << plan << 60 << -0.1 << 0.6;
        QTest::addRow("fit range beyond the limit") << plan << 60 << 0.2 << lab::MaxFitEnergy * 2;
        QTest::addRow("fit range to infinity") << plan << 60 << 0.2 << double(INFINITY);
    }

    void restoreRefusesLessonValuesItCannotHave()
    {
        QFETCH(lab::ScanSettings, scan);
        QFETCH(int, backgroundSeconds);
        QFETCH(double, fitFrom);
        QFETCH(double, fitTo);
        lab::Experiment e = measuredExperiment();
        QVERIFY(e.planScan({300, 600, 30, 2, true}));
        e.chooseNuclide("Kr-85");
        e.setFitRangeEnd(lab::RangeEnd::Upper, 0.3);
        const lab::Session before = e.session();
        const lab::Versions versions = e.versions();
        lab::Session s = cases::handWrittenSession();
        s.scan = scan;
        s.backgroundSeconds = backgroundSeconds;
        if (!std::isnan(fitFrom))
            s.fitRange = lab::FitRange{fitFrom, fitTo};
        QVERIFY(!e.restore(s));
        QVERIFY(e.session() == before);
        QVERIFY(e.versions() == versions);
    }

    // Restoring stops a running measurement: it records no row afterwards.
    void restoreStopsTheMeasurement()
    {
        lab::Experiment e(model::PulseEngine(3));
        e.setField(1000);
        e.start();
        for (int i = 0; i < 50; ++i)
            e.tick();
        QVERIFY(e.restore(cases::handWrittenSession()));
        QVERIFY(!e.state().measurement.running);
        for (int i = 0; i < 200; ++i)
            e.tick();
        QVERIFY(e.session() == cases::handWrittenSession());
        const lab::Snapshot v = e.snapshot(",");
        QCOMPARE(v.counter, std::string("0"));
        QCOMPARE(v.elapsed, std::string("0"));
        QCOMPARE(v.progress, 0);
        QCOMPARE(v.position, 412);
    }

    void restoreEndsAScan()
    {
        lab::Experiment e(model::PulseEngine(3));
        lab::ScanSettings scan;
        scan.from = 500;
        scan.to = 1500;
        scan.fast = true;
        QVERIFY(e.startScan(scan));
        for (int i = 0; i < 250; ++i)
            e.tick();
        QVERIFY(e.state().scan.active && !e.series().rows().empty());
        QVERIFY(e.restore(cases::handWrittenSession()));
        QVERIFY(!e.state().scan.active && !e.state().measurement.running);
        for (int i = 0; i < 500; ++i)
            e.tick();
        QVERIFY(e.session() == cases::handWrittenSession());
    }

    // --- files on disk ------------------------------------------------------

    void fileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Stunde 1.betaspek");
        const lab::Session s = measuredExperiment().session();
        QCOMPARE(sessionio::writeFile(path, sessionio::toJson(s)), QString());
        const sessionio::Loaded loaded = sessionio::loadFile(path);
        QVERIFY2(loaded.session, qPrintable(loaded.problem));
        QVERIFY(*loaded.session == s);
    }

    // Several gigabytes are refused from the size alone: the sparse file
    // takes no disk space, and reading it would take minutes.
    void hugeFileIsNotRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("riesig.betaspek");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(cases::HandWritten);
        QVERIFY(f.resize(qint64(6) * 1024 * 1024 * 1024));
        f.close();
        const sessionio::Loaded loaded = sessionio::loadFile(path);
        QVERIFY(!loaded.session);
        QCOMPARE(loaded.problem, QStringLiteral("Sie ist größer als 16 MB; eine Sitzungsdatei dieses Programms ist viel "
                                                "kleiner."));
    }

    void otherThingsThanFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("problem");
        QTest::addRow("a device without end") << "/dev/zero"
                                              << "Sie ist größer als 16 MB; eine Sitzungsdatei dieses Programms ist "
                                                 "viel kleiner.";
        QTest::addRow("a folder") << QDir::tempPath() << "Das ist ein Ordner, keine Datei.";
        QTest::addRow("a file that is gone") << QDir::temp().filePath("gibt-es-nicht-8f3a.betaspek")
                                             << "Es gibt sie nicht (mehr).";
    }

    void otherThingsThanFiles()
    {
        QFETCH(QString, path);
        QFETCH(QString, problem);
        const sessionio::Loaded loaded = sessionio::loadFile(path);
        QVERIFY(!loaded.session);
        QCOMPARE(loaded.problem, problem);
    }

    void writingWhereNoFileCanBe()
    {
        QTemporaryDir dir;
        QVERIFY(!sessionio::writeFile(dir.filePath("fehlt/x.betaspek"), "{}").isEmpty());
        QVERIFY(!QFile::exists(dir.filePath("fehlt/x.betaspek")));
    }

    // --- CSV ------------------------------------------------------------------

    // Read back by Python's csv module, as a spreadsheet would: the separator
    // found by its sniffer, quotes undone, the byte order mark in front.
    void csvReadsBack_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("separator");
        QTest::addRow("German: semicolons") << QLocale(QLocale::German, QLocale::Germany) << ";";
        QTest::addRow("English: commas") << QLocale(QLocale::English, QLocale::UnitedStates) << ",";
    }

    void csvReadsBack()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, separator);
        const QList<QStringList> lines = {
            {"Präparat", "Zählrate N/t in 1/s", "√N/t"},
            {"P-32", locale.toString(1.5, 'f', 2), "1;2,3"},
            {"Zitat \"so\"", "zwei\nZeilen", ""},
            {"allein"},
        };
        const QByteArray bytes = sessionio::csvBytes(lines, locale);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QTemporaryDir dir;
        const QString path = dir.filePath("t.csv");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const QString script = QStringLiteral(R"(
import csv, json, sys
text = open(sys.argv[1], encoding='utf-8-sig', newline='').read()
dialect = csv.Sniffer().sniff(text.splitlines()[0] + '\n' + text.splitlines()[1])
rows = list(csv.reader(text.splitlines(keepends=True), delimiter=dialect.delimiter))
print(json.dumps({'delimiter': dialect.delimiter, 'rows': rows}))
)");
        QProcess python;
        python.start("python3", {"-c", script, path});
        QVERIFY(python.waitForFinished(30000));
        QCOMPARE(python.exitCode(), 0);
        const QJsonObject out = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        QCOMPARE(out.value("delimiter").toString(), separator);
        QList<QStringList> read;
        for (const QJsonValue &row : out.value("rows").toArray())
            read << row.toVariant().toStringList();
        QCOMPARE(read, lines);
    }
};

QTEST_APPLESS_MAIN(TestSessionFile)
#include "tst_sessionfile.moc"
