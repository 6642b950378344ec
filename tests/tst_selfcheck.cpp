// The pupils' self-check of an unknown sample, in the lab alone: the rule
// at its edges, the tries and when the answer shows, what starts it afresh
// and where its entries come from.
#include "experiment.h"
#include "selfcheck.h"
#include "session.h"
#include "simulated_scan.h"

#include <QtTest>

#include <cmath>
#include <limits>

using lab::CheckTries;
using lab::EMaxVerdict;
using lab::Experiment;

Q_DECLARE_METATYPE(lab::EMaxVerdict)
Q_DECLARE_METATYPE(lab::CheckTries)

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// An experiment with the given nuclide hidden as the unknown sample.
void hide(Experiment &e, const char *id)
{
    QVERIFY(e.hideSample(id));
    QVERIFY(e.checkRuns());
}

// Entries that are right or wrong in both parts for a hidden P-32.
void enter(Experiment &e, bool eMaxRight, bool nuclideRight)
{
    QVERIFY(e.setCheckEMax(eMaxRight ? 1.70 : 1.20));
    QVERIFY(e.setCheckUncertainty(0.05));
    QVERIFY(e.setCheckNuclide(nuclideRight ? "P-32" : "Y-90"));
}

} // namespace

class TestSelfCheck : public QObject {
    Q_OBJECT
private slots:
    void eMaxRuleAtItsEdges_data()
    {
        QTest::addColumn<double>("eMax");
        QTest::addColumn<double>("sigma");
        QTest::addColumn<double>("model");
        QTest::addColumn<EMaxVerdict>("verdict");
        // P-32's 1.71 MeV, with σ = 0.05 (under 10 % of E).
        QTest::addRow("on the value") << 1.71 << 0.05 << 1.71 << EMaxVerdict::Consistent;
        QTest::addRow("exactly 2 sigma above") << 1.81 << 0.05 << 1.71 << EMaxVerdict::Consistent;
        QTest::addRow("exactly 2 sigma below") << 1.61 << 0.05 << 1.71 << EMaxVerdict::Consistent;
        QTest::addRow("just above 2 sigma") << 1.811 << 0.05 << 1.71 << EMaxVerdict::OutsideTwoSigma;
        QTest::addRow("just below 2 sigma below") << 1.609 << 0.05 << 1.71 << EMaxVerdict::OutsideTwoSigma;
        QTest::addRow("far off, small sigma") << 1.20 << 0.01 << 1.71 << EMaxVerdict::OutsideTwoSigma;
        // σ against 10 % of the stated E, not of the model's.
        QTest::addRow("sigma exactly 10 %%") << 1.50 << 0.15 << 1.71 << EMaxVerdict::Consistent;
        QTest::addRow("sigma just above 10 %%") << 1.50 << 0.1501 << 1.71 << EMaxVerdict::UncertaintyTooLarge;
        QTest::addRow("large sigma makes nothing consistent") << 1.0 << 0.5 << 1.71 << EMaxVerdict::UncertaintyTooLarge;
        QTest::addRow("sigma of the stated E, not of the model's") << 0.9 << 0.1 << 1.0 << EMaxVerdict::UncertaintyTooLarge;
        QTest::addRow("a small Emax, H-3") << 0.0190 << 0.0005 << 0.0186 << EMaxVerdict::Consistent;
        QTest::addRow("zero sigma") << 1.71 << 0.0 << 1.71 << EMaxVerdict::NotANumber;
        QTest::addRow("negative sigma") << 1.71 << -0.05 << 1.71 << EMaxVerdict::NotANumber;
        QTest::addRow("NaN sigma") << 1.71 << NaN << 1.71 << EMaxVerdict::NotANumber;
        QTest::addRow("infinite sigma") << 1.71 << Inf << 1.71 << EMaxVerdict::NotANumber;
        QTest::addRow("NaN Emax") << NaN << 0.05 << 1.71 << EMaxVerdict::NotANumber;
        QTest::addRow("zero Emax") << 0.0 << 0.05 << 1.71 << EMaxVerdict::NotANumber;
        QTest::addRow("negative Emax") << -1.71 << 0.05 << 1.71 << EMaxVerdict::NotANumber;
    }
    void eMaxRuleAtItsEdges()
    {
        QFETCH(double, eMax);
        QFETCH(double, sigma);
        QFETCH(double, model);
        QFETCH(EMaxVerdict, verdict);
        QCOMPARE(lab::judgeEMax(eMax, sigma, model), verdict);
    }

    // The nuclide is judged by its id alone, apart from Emax; the model's
    // Emax is the hidden nuclide's from the table.
    void bothPartsAreJudgedApart_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<double>("eMax");
        QTest::addColumn<QString>("named");
        QTest::addColumn<EMaxVerdict>("verdict");
        QTest::addColumn<bool>("nuclideRight");
        QTest::addRow("both right") << "Kr-85" << 0.69 << "Kr-85" << EMaxVerdict::Consistent << true;
        QTest::addRow("Emax right, nuclide wrong") << "Kr-85" << 0.69 << "Ar-42" << EMaxVerdict::Consistent << false;
        QTest::addRow("nuclide right, Emax wrong") << "Kr-85" << 0.60 << "Kr-85" << EMaxVerdict::OutsideTwoSigma << true;
        QTest::addRow("no nuclide named") << "Kr-85" << 0.69 << "" << EMaxVerdict::Consistent << false;
        QTest::addRow("Emax of I-131 against I-131") << "I-131" << 0.61 << "I-131" << EMaxVerdict::Consistent << true;
    }
    void bothPartsAreJudgedApart()
    {
        QFETCH(QString, sample);
        QFETCH(double, eMax);
        QFETCH(QString, named);
        QFETCH(EMaxVerdict, verdict);
        QFETCH(bool, nuclideRight);
        const model::NuclideParameters *n = model::nuclideById(sample.toStdString().c_str());
        QVERIFY(n);
        const lab::CheckResult r = lab::judgeCheck({eMax, 0.02, named.toStdString()}, *n);
        QCOMPARE(r.eMax, verdict);
        QCOMPARE(r.nuclideRight, nuclideRight);
        QCOMPARE(r.right(), verdict == EMaxVerdict::Consistent && nuclideRight);
    }

    // Each row: the lesson's tries, then the pupil's tries as "r" (right)
    // or "w" (wrong, Emax right and the nuclide wrong); after them whether
    // the answer shows, how many tries counted and whether another counts.
    void triesAndTheAnswer_data()
    {
        QTest::addColumn<CheckTries>("tries");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<bool>("answerShown");
        QTest::addColumn<int>("used");
        QTest::addColumn<bool>("anotherCounts");
        QTest::addRow("one try, wrong: the answer") << CheckTries::One << "w" << true << 1 << false;
        QTest::addRow("one try, right") << CheckTries::One << "r" << false << 1 << false;
        QTest::addRow("two tries, one wrong: no answer yet") << CheckTries::Two << "w" << false << 1 << true;
        QTest::addRow("two tries, both wrong: the answer") << CheckTries::Two << "ww" << true << 2 << false;
        QTest::addRow("two tries, wrong then right") << CheckTries::Two << "wr" << false << 2 << false;
        QTest::addRow("any, many wrong: no answer unasked") << CheckTries::Any << "wwwww" << false << 5 << true;
        QTest::addRow("any, right at last") << CheckTries::Any << "wwr" << false << 3 << false;
    }
    void triesAndTheAnswer()
    {
        QFETCH(CheckTries, tries);
        QFETCH(QString, answers);
        QFETCH(bool, answerShown);
        QFETCH(int, used);
        QFETCH(bool, anotherCounts);
        Experiment e;
        e.setCheckTries(tries);
        hide(e, "P-32");
        for (const QChar a : answers) {
            enter(e, true, a == u'r');
            QVERIFY(e.check());
        }
        const lab::SelfCheckState &c = e.state().check;
        QCOMPARE(c.answerShown, answerShown);
        QCOMPARE(c.triesUsed, used);
        QCOMPARE(c.result->right(), answers.endsWith(u'r'));
        QCOMPARE(c.judged->nuclide, std::string(answers.endsWith(u'r') ? "P-32" : "Y-90"));
        if (tries == CheckTries::Any)
            QVERIFY(!c.triesLeft());
        else
            QCOMPARE(*c.triesLeft(), *lab::triesOf(tries) - used);
        QCOMPARE(e.check(), anotherCounts);
        QCOMPARE(e.state().check.triesUsed, used + (anotherCounts ? 1 : 0));
    }

    // With any number of tries the pupil asks for the answer; with a
    // number of tries nobody can (it shows after the last wrong one).
    void theAnswerOnRequest_data()
    {
        QTest::addColumn<CheckTries>("tries");
        QTest::addColumn<bool>("shown");
        QTest::addRow("any") << CheckTries::Any << true;
        QTest::addRow("one") << CheckTries::One << false;
        QTest::addRow("two") << CheckTries::Two << false;
    }
    void theAnswerOnRequest()
    {
        QFETCH(CheckTries, tries);
        QFETCH(bool, shown);
        Experiment e;
        e.setCheckTries(tries);
        hide(e, "P-32");
        QCOMPARE(e.showCheckAnswer(), shown);
        QCOMPARE(e.state().check.answerShown, shown);
        // Once shown, nothing more counts or changes.
        QCOMPARE(e.setCheckNuclide("P-32"), !shown);
        QCOMPARE(e.check(), !shown);
        // No numbers entered: judged, but no try counted.
        QCOMPARE(e.state().check.triesUsed, 0);
        QCOMPARE(e.state().check.answerShown, shown);
    }

    // The check runs only with an unknown sample and tries given; off,
    // its commands are refused and change nothing.
    void theCheckRunsOnlyWithAnUnknownSample_data()
    {
        QTest::addColumn<CheckTries>("tries");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("runs");
        QTest::addRow("default, unknown sample") << lab::DefaultCheckTries << true << true;
        QTest::addRow("default, a known nuclide") << lab::DefaultCheckTries << false << false;
        QTest::addRow("off, unknown sample") << CheckTries::Off << true << false;
        QTest::addRow("any, unknown sample") << CheckTries::Any << true << true;
    }
    void theCheckRunsOnlyWithAnUnknownSample()
    {
        QFETCH(CheckTries, tries);
        QFETCH(bool, hidden);
        QFETCH(bool, runs);
        QCOMPARE(lab::DefaultCheckTries, CheckTries::Two);
        Experiment e;
        e.setCheckTries(tries);
        if (hidden)
            QVERIFY(e.hideSample("Cs-137"));
        QCOMPARE(e.checkRuns(), runs);
        const lab::Versions before = e.versions();
        QCOMPARE(e.setCheckEMax(0.5), runs);
        QCOMPARE(e.setCheckUncertainty(0.02), runs);
        QCOMPARE(e.setCheckNuclide("Cs-137"), runs);
        QCOMPARE(e.check(), runs);
        QCOMPARE(e.versions().check != before.check, runs);
        QCOMPARE(e.state().check.triesUsed, runs ? 1 : 0);
        QCOMPARE(e.state().check.result.has_value(), runs);
        if (runs)
            QVERIFY(e.state().check.result->right());
    }

    // What starts the check afresh: entries, tries and the answer gone,
    // the lesson's tries kept, a new version for the views.
    void aNewSampleStartsAfresh_data()
    {
        QTest::addColumn<int>("step");
        QTest::addRow("the sample revealed") << 0;
        QTest::addRow("a new unknown sample") << 1;
        QTest::addRow("another nuclide chosen") << 2;
        QTest::addRow("a session restored") << 3;
        QTest::addRow("other tries") << 4;
    }
    void aNewSampleStartsAfresh()
    {
        QFETCH(int, step);
        Experiment e;
        e.setCheckTries(CheckTries::One);
        hide(e, "P-32");
        enter(e, false, false);
        QVERIFY(e.check());
        QVERIFY(e.state().check.answerShown);
        const unsigned version = e.versions().check;
        lab::Session session;
        session.options.hidden = true;
        switch (step) {
        case 0: e.revealSample(); break;
        case 1: QVERIFY(e.hideSample("Y-90")); break;
        case 2: QVERIFY(e.chooseNuclide("C-14")); break;
        case 3: QVERIFY(e.restore(session)); break;
        case 4: e.setCheckTries(CheckTries::Any); break;
        }
        lab::SelfCheckState fresh;
        fresh.tries = step == 4 ? CheckTries::Any : CheckTries::One;
        QCOMPARE(e.state().check, fresh);
        QVERIFY(e.versions().check != version);
    }

    // Until the pupil types, the entries are the fit's Emax and σ as the
    // page shows them; what is typed stays, also when the fit moves.
    void entriesComeFromTheFitUntilTyped()
    {
        Experiment e;
        QVERIFY(e.checkEntry().nuclide.empty());
        lab::Session session;
        session.nuclide = "P-32";
        session.options.hidden = true;
        session.rows = lab::simulateScan("P-32", 7, lab::reachedPositions("P-32"), 10);
        QVERIFY(e.restore(session));
        QVERIFY(e.checkRuns());
        const lab::LineFit &fit = e.analysis().fit;
        QVERIFY(fit.ok());
        lab::CheckEntry entry = e.checkEntry();
        QCOMPARE(entry.eMax, std::nearbyint(fit.eMax * 1000) / 1000);
        QCOMPARE(entry.sigma, std::max(0.001, std::nearbyint(fit.sigmaEMax * 1000) / 1000));
        QVERIFY(std::fabs(entry.eMax - fit.eMax) <= 0.0005);

        QVERIFY(e.setCheckUncertainty(0.5));
        entry = e.checkEntry();
        QCOMPARE(entry.sigma, 0.5);
        QCOMPARE(entry.eMax, std::nearbyint(fit.eMax * 1000) / 1000);
        e.resetFitRange();
        e.setFitRangeEnd(lab::RangeEnd::Lower, 0.2);
        QCOMPARE(e.checkEntry().sigma, 0.5);
        QVERIFY(e.check());
        QCOMPARE(e.state().check.result->eMax, EMaxVerdict::UncertaintyTooLarge);
        QCOMPARE(e.state().check.judged->sigma, 0.5);

        // A nuclide the table does not have is no entry.
        QVERIFY(!e.setCheckNuclide("X-1"));
        QVERIFY(e.setCheckNuclide(""));
    }
};

QTEST_APPLESS_MAIN(TestSelfCheck)
#include "tst_selfcheck.moc"
