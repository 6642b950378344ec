// The self-check as a pupil meets it on the real window: the panel on
// Auswertung while an unknown sample is measured, its fields filled from
// the pupil's fit and sent to the lab as typed, the feedback and the tries,
// the answer; and what the CSV and the printed record note of it.
#include "analysispage.h"
#include "dataexport.h"
#include "form_access.h"
#include "page_controls.h"
#include "session.h"
#include "shown_form.h"
#include "simulated_scan.h"
#include "unit1.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A scan of the nuclide, as a session with it as the unknown sample (or
// shown), measured far enough for a fit.
lab::Session scanOf(const char *nuclide, bool hidden)
{
    lab::Session s;
    s.nuclide = nuclide;
    s.options.hidden = hidden;
    s.rows = lab::simulateScan(nuclide, 11, lab::reachedPositions(nuclide), 10);
    return s;
}

pages::AnalysisPage *openAnalysis(TForm1 &form)
{
    QTest::mouseClick(ui(form).seriesButton, Qt::LeftButton);
    form.openPage(PageId::Analysis);
    return form.analysisPage();
}

// Every shown part of the panel lies inside it, none over another, and the
// panel inside the page; a picture of the window goes to shots/ to look at.
void checkLayout(TForm1 &form, const QString &name)
{
    QWidget *panel = form.analysisPage()->selfCheckPanel();
    QVERIFY(form.analysisPage()->rect().contains(panel->geometry()));
    QList<QWidget *> parts;
    for (QWidget *w : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !(qobject_cast<QLabel *>(w) && qobject_cast<QLabel *>(w)->text().isEmpty()))
            parts << w;
    // The window's close button lies over the page's foot.
    QWidget *close = ui(form).closeAnalysisButton;
    const QRect closeRect(panel->mapFrom(&form, close->mapTo(&form, QPoint(0, 0))), close->size());
    for (QWidget *w : parts) {
        QVERIFY2(panel->rect().contains(w->geometry()), qPrintable(w->objectName() + QStringLiteral(" outside")));
        QVERIFY2(!w->geometry().intersects(closeRect), qPrintable(w->objectName() + QStringLiteral(" under the close button")));
        if (auto *l = qobject_cast<QLabel *>(w))
            QVERIFY2(l->heightForWidth(l->width()) <= l->height() + 1 || l->sizeHint().width() <= l->width(),
                     qPrintable(l->text()));
        for (QWidget *o : parts)
            QVERIFY2(o == w || !o->geometry().intersects(w->geometry()),
                     qPrintable(w->objectName() + QStringLiteral(" over ") + o->objectName()));
    }
    QDir().mkpath(QStringLiteral("shots"));
    QVERIFY(form.grab().save(QStringLiteral("shots/selfcheck-%1.png").arg(name)));
}

QString pdfText(const QByteArray &pdf)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("r.pdf")));
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(pdf);
    f.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), f.fileName(), QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestSelfCheckPage : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // The panel shows while the check runs: an unknown sample and tries
    // given; never for a known nuclide or with the check off.
    void thePanelShowsWithAnUnknownSample_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("shown");
        QTest::addRow("unknown sample, default tries") << "" << true << true;
        QTest::addRow("unknown sample, check=1") << "check=1" << true << true;
        QTest::addRow("unknown sample, check=any") << "check=any" << true << true;
        QTest::addRow("unknown sample, check=off") << "check=off" << true << false;
        QTest::addRow("a known nuclide") << "" << false << false;
    }
    void thePanelShowsWithAnUnknownSample()
    {
        QFETCH(QString, link);
        QFETCH(bool, hidden);
        QFETCH(bool, shown);
        auto form = shownForm();
        QVERIFY(form);
        form->startLesson(readLessonQuery(link).settings);
        QVERIFY(form->lab().restore(scanOf("Kr-85", hidden)));
        pages::AnalysisPage *page = openAnalysis(*form);
        QVERIFY(page && page->isVisible());
        QCOMPARE(page->selfCheckPanel()->isVisible(), shown);
        // The answer button only where the pupil asks for the answer.
        QCOMPARE(control<QPushButton>(page, "showAnswerButton")->isVisible(), shown && link == "check=any");
        // Revealing the sample takes the panel away at once.
        form->lab().revealSample();
        QVERIFY(!page->selfCheckPanel()->isVisible());
    }

    // The fields start with the pupil's fit, as the result line shows it;
    // what is typed goes to the lab and stays; Prüfen judges and counts,
    // and after the last wrong try the answer shows and the fields rest.
    void aPupilChecksAndGetsTheAnswer()
    {
        auto form = shownForm();
        QVERIFY(form);
        QVERIFY(form->lab().restore(scanOf("Kr-85", true)));
        pages::AnalysisPage *page = openAnalysis(*form);
        auto *eMax = control<QDoubleSpinBox>(page, "checkEMaxField");
        auto *sigma = control<QDoubleSpinBox>(page, "checkSigmaField");
        auto *nuclide = control<QComboBox>(page, "checkNuclideChoice");
        auto *check = control<QPushButton>(page, "checkButton");
        auto *feedback = control<QLabel>(page, "checkFeedbackLabel");
        auto *tries = control<QLabel>(page, "checkTriesLabel");
        const lab::LineFit &fit = form->lab().experiment().analysis().fit;
        QVERIFY(fit.ok());
        QCOMPARE(eMax->text(), QLocale().toString(fit.eMax, 'f', 3));
        QCOMPARE(tries->text(), QStringLiteral("Versuche übrig: 2"));
        QVERIFY(!feedback->isVisible());
        checkLayout(*form, QStringLiteral("start"));

        // Typed by keys: the lab holds it, the field shows the lab's.
        sigma->setFocus();
        sigma->selectAll();
        QTest::keyClicks(sigma, QStringLiteral("0,02"));
        QCOMPARE(form->lab().state().check.sigma.value_or(-1), 0.02);
        eMax->selectAll();
        QTest::keyClicks(eMax, QStringLiteral("0,69"));
        QCOMPARE(form->lab().state().check.eMax.value_or(-1), 0.69);
        nuclide->setFocus();
        for (int i = 0; i < 12 && nuclide->currentData() != QStringLiteral("Ar-42"); ++i)
            QTest::keyClick(nuclide, Qt::Key_Down);
        QCOMPARE(form->lab().state().check.nuclide, std::string("Ar-42"));

        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(feedback->text(), QStringLiteral("Emax passt, aber prüfen Sie die Tabelle auf Daten noch einmal."));
        QCOMPARE(tries->text(), QStringLiteral("Versuche übrig: 1"));
        // Never the answer: no id, no caption of the sample.
        QVERIFY(!feedback->text().contains("Kr") && !feedback->text().contains("Krypton"));
        QVERIFY(!control<QLabel>(page, "checkAnswerLabel")->isVisible());

        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(tries->text(), QStringLiteral("Versuche übrig: 0"));
        QLabel *answer = control<QLabel>(page, "checkAnswerLabel");
        QVERIFY(answer->isVisible());
        QCOMPARE(answer->text(), QStringLiteral("Lösung: Krypton (Kr-85), Emax = 0,687 MeV"));
        for (QWidget *w : std::initializer_list<QWidget *>{eMax, sigma, nuclide, check})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        checkLayout(*form, QStringLiteral("answer"));

        // A language switch keeps everything the pupil did and says it anew.
        form->setLanguage(QStringLiteral("en"));
        QCOMPARE(control<QLabel>(page, "checkTriesLabel")->text(), QStringLiteral("Tries left: 0"));
        for (const char *language : {"ar", "uk", "tr", "ru", "pl"}) {
            form->setLanguage(QString::fromLatin1(language));
            checkLayout(*form, QStringLiteral("answer-%1").arg(language));
        }
        QCOMPARE(form->lab().state().check.triesUsed, 2);
        form->setLanguage(QStringLiteral("de"));
    }

    // With any number of tries the answer waits for the pupil's request.
    void withAnyTheAnswerComesOnRequest()
    {
        auto form = shownForm();
        QVERIFY(form);
        form->startLesson(readLessonQuery(QStringLiteral("check=any")).settings);
        QVERIFY(form->lab().restore(scanOf("P-32", true)));
        pages::AnalysisPage *page = openAnalysis(*form);
        auto *check = control<QPushButton>(page, "checkButton");
        form->lab().setCheckNuclide("C-14");
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(form->lab().state().check.triesUsed, 4);
        QVERIFY(!control<QLabel>(page, "checkAnswerLabel")->isVisible());
        QCOMPARE(control<QLabel>(page, "checkTriesLabel")->text(), QStringLiteral("Versuche: beliebig viele"));
        auto *show = control<QPushButton>(page, "showAnswerButton");
        QVERIFY(show->isVisible() && show->isEnabled());
        for (const char *language : {"en", "ar", "uk", "tr", "ru", "pl", "de"}) {
            form->setLanguage(QString::fromLatin1(language));
            checkLayout(*form, QStringLiteral("any-%1").arg(language));
        }
        QTest::mouseClick(show, Qt::LeftButton);
        QVERIFY(control<QLabel>(page, "checkAnswerLabel")->isVisible());
        QVERIFY(control<QLabel>(page, "checkAnswerLabel")->text().contains(QStringLiteral("Phosphor (P-32)")));
        QVERIFY(!show->isVisible() && !check->isEnabled());
        checkLayout(*form, QStringLiteral("any"));
    }

    // The CSV and the printed record note the check: the tries, what the
    // last try stated, its result and the answer once shown.
    void theFilesNoteTheCheck_data()
    {
        QTest::addColumn<bool>("tried");
        QTest::addRow("not yet tried") << false;
        QTest::addRow("two wrong tries") << true;
    }
    void theFilesNoteTheCheck()
    {
        QFETCH(bool, tried);
        TForm1 form;
        QVERIFY(form.lab().restore(scanOf("Kr-85", true)));
        ObservedLab &lab = form.lab();
        if (tried) {
            QVERIFY(lab.setCheckEMax(0.5));
            QVERIFY(lab.setCheckUncertainty(0.02));
            QVERIFY(lab.setCheckNuclide("Ar-42"));
            QVERIFY(lab.check());
            // The last try's sentence is a long one: the uncertainty too
            // large and the nuclide wrong.
            QVERIFY(lab.setCheckUncertainty(0.2));
            QVERIFY(lab.check());
        }
        const lab::Experiment &e = lab.experiment();
        const QString csv = QString::fromUtf8(dataexport::csv(e, dataexport::settingsOf(e), QLocale(QLocale::German)));
        const QByteArray record = dataexport::recordPdf(e, dataexport::settingsOf(e));
        // Kept in shots/ to look at.
        QDir().mkpath(QStringLiteral("shots"));
        QFile kept(QStringLiteral("shots/selfcheck-record-%1.pdf").arg(tried ? "tried" : "untried"));
        QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write(record) == record.size());
        kept.close();
        const QString pdf = pdfText(record);
        QVERIFY(!pdf.isEmpty());
        if (!tried) {
            QVERIFY2(csv.contains("\r\nSelbstkontrolle, Versuche;0 von 2\r\n"), qPrintable(csv.left(600)));
            QVERIFY(csv.contains("\r\nSelbstkontrolle, Ergebnis;noch nicht geprüft\r\n"));
            QVERIFY(!csv.contains("Krypton") && !csv.contains("Kr-85"));
            QVERIFY2(pdf.contains("Selbstkontrolle, Versuche: 0 von 2"), qPrintable(pdf));
            QVERIFY(!pdf.contains("Krypton"));
            return;
        }
        QVERIFY2(csv.contains("\r\nSelbstkontrolle, Versuche;2 von 2\r\n"), qPrintable(csv.left(800)));
        QVERIFY(csv.contains("\r\nSelbstkontrolle, Emax;0,500 ± 0,200 MeV\r\nSelbstkontrolle, Nuklid;Argon (Ar-42)\r\n"));
        QVERIFY(csv.contains("\r\nSelbstkontrolle, Ergebnis;Die Unsicherheit ist größer als 10 % von Emax, und das Nuklid "
                             "stimmt nicht. Messen Sie genauer und prüfen Sie die Tabelle auf Daten.\r\n"));
        QVERIFY(csv.contains("\r\nSelbstkontrolle, Lösung gezeigt;Lösung: Krypton (Kr-85), Emax = 0,687 MeV\r\n"));
        QVERIFY2(pdf.contains("Selbstkontrolle, Versuche: 2 von 2"), qPrintable(pdf));
        QVERIFY(pdf.contains("Selbstkontrolle, Emax: 0,500 ± 0,200 MeV"));
        // The long sentence wraps and is all there.
        QVERIFY2(pdf.simplified().contains("Messen Sie genauer und prüfen Sie die Tabelle auf Daten."), qPrintable(pdf.left(1500)));
        QVERIFY(pdf.contains("Selbstkontrolle, Nuklid: Argon (Ar-42)"));
        QVERIFY(pdf.contains("Lösung: Krypton (Kr-85)"));
        // Without an unknown sample the files say nothing of it.
        lab.revealSample();
        QVERIFY(!QString::fromUtf8(dataexport::csv(e, dataexport::settingsOf(e), QLocale(QLocale::German))).contains("Selbstkontrolle"));
    }
};

QTEST_MAIN(TestSelfCheckPage)
#include "tst_selfcheckpage.moc"
