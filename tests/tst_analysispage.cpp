// The "Auswertung" page on the real window: opened from the Messreihe page,
// the fit result in the locale's numbers, the fit range by keys, buttons and
// mouse, and no number that is not one.
#include "analysispage.h"
#include "form_access.h"
#include "kurieplot.h"
#include "seriesplot.h"
#include "form_measure.h"
#include "seriespage.h"
#include "shown_form.h"
#include "unit1.h"
#include "page_controls.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

pages::AnalysisPage *open(TForm1 &form)
{
    QTest::mouseClick(ui(form).seriesButton, Qt::LeftButton);
    QTest::mouseClick(form.seriesPage()->analysisButton(), Qt::LeftButton);
    // Built by the click, not by asking for it.
    return dynamic_cast<pages::AnalysisPage *>(form.findChild<QWidget *>(QStringLiteral("analysisPage")));
}

// Every text the page shows, its labels' and its plot's.
QStringList shownTexts(pages::AnalysisPage *page)
{
    QStringList texts;
    for (const QLabel *l : page->findChildren<QLabel *>())
        texts << l->text();
    return texts;
}

} // namespace

class TestAnalysisPage : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void tooFewPointsSaySoAndShowNoLine_data()
    {
        QTest::addColumn<QList<int>>("positions");
        QTest::addRow("no measurement") << QList<int>{};
        QTest::addRow("one point") << QList<int>{1000};
        QTest::addRow("only where the tube is not reached") << QList<int>{20, 3000};
    }

    void tooFewPointsSaySoAndShowNoLine()
    {
        QFETCH(QList<int>, positions);
        auto form = shownForm();
        QVERIFY(form);
        for (int p : positions)
            measure(*form, p);
        pages::AnalysisPage *page = open(*form);
        QVERIFY(page && ui(*form).analysisPanel->isVisible());
        QCOMPARE(control<QLabel>(page, "fitResultLabel")->text(), QStringLiteral("Emax: keine Anpassung"));
        // The reason in one sentence, on a line it fits.
        const QString reason = control<QLabel>(page, "fitQualityLabel")->text();
        QVERIFY2(reason.endsWith(u'.') && reason.at(0).isUpper(), qPrintable(reason));
        for (QLabel *l : {control<QLabel>(page, "fitResultLabel"), control<QLabel>(page, "fitQualityLabel")})
            QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->text()));
        for (const QString &t : shownTexts(page))
            QVERIFY2(!t.contains(QStringLiteral("nan"), Qt::CaseInsensitive) && !t.contains(QStringLiteral("inf")),
                     qPrintable(t));
        // The plot paints without a line and without trouble.
        QVERIFY(!page->plot()->grab().isNull());
    }

    void scanGivesTheEndpoint_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("pattern");
        QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << "^Emax = 1,\\d+ ± 0,\\d+ MeV$";
        QTest::addRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << "^Emax = 1\\.\\d+ ± 0\\.\\d+ MeV$";
    }

    // P-32 measured across its spectrum: the fit finds an endpoint near
    // 1.71 MeV, written in the locale's numbers, beside the table value.
    void scanGivesTheEndpoint()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, pattern);
        QLocale::setDefault(locale);
        auto form = shownForm();
        QVERIFY(form);
        TForm1Test::reseed(*form, 4);
        ui(*form).RadioButton4->click();  // 20 s
        for (int p = 300; p <= 2200; p += 100)
            measure(*form, p);
        pages::AnalysisPage *page = open(*form);
        const QString result = control<QLabel>(page, "fitResultLabel")->text();
        QVERIFY2(QRegularExpression(pattern).match(result).hasMatch(), qPrintable(result));
        const lab::Analysis a = form->lab().experiment().analysis();
        QVERIFY(a.fit.ok());
        QVERIFY2(std::fabs(a.fit.eMax - 1.71) < 4 * a.fit.sigmaEMax + 0.02, qPrintable(result));
        QVERIFY(control<QLabel>(page, "tableValueLabel")->text().contains(QStringLiteral("P-32")));
        QVERIFY(control<QLabel>(page, "fitQualityLabel")->text().startsWith(QStringLiteral("χ²/f = ")));

        const QString dir = qEnvironmentVariable("BETA_SHOT_DIR");
        if (!dir.isEmpty())
            form->grab().save(dir + QStringLiteral("/analysis-%1.png").arg(QTest::currentDataTag()));
    }

    void rangeByKeysButtonsAndMouse()
    {
        auto form = shownForm();
        QVERIFY(form);
        TForm1Test::reseed(*form, 5);
        for (int p = 400; p <= 2200; p += 150)
            measure(*form, p);
        pages::AnalysisPage *page = open(*form);
        QCOMPARE(QApplication::focusWidget(), page->plot());
        const lab::FitRange start = form->lab().experiment().analysis().range;

        QTest::keyClick(page->plot(), Qt::Key_Right);
        QVERIFY(form->lab().experiment().analysis().range.lo > start.lo);
        QCOMPARE(form->lab().experiment().analysis().range.hi, start.hi);
        QTest::keyClick(page->plot(), Qt::Key_Left, Qt::ShiftModifier);
        QVERIFY(form->lab().experiment().analysis().range.hi < start.hi);

        control<QPushButton>(page, "defaultRangeButton")->click();
        QCOMPARE(form->lab().experiment().analysis().range.lo, start.lo);
        control<QPushButton>(page, "rangeButton0")->click();  // lower end down in energy
        QVERIFY(form->lab().experiment().analysis().range.lo < start.lo);
        control<QPushButton>(page, "defaultRangeButton")->click();

        // A click at the far right drags the upper end there.
        QWidget *plot = page->plot();
        QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(plot->width() - 40, plot->height() / 2));
        QVERIFY(form->lab().experiment().analysis().range.hi >= start.hi);
        QVERIFY(control<QLabel>(page, "fitResultLabel")->text().startsWith(QStringLiteral("Emax")));
        for (QPushButton *b : page->findChildren<QPushButton *>())
            QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->text()));
        // Tab runs from the plot through the range buttons and "Datei" to schließen.
        page->plot()->setFocus();
        const QList<QWidget *> expected = {page->plot(), control<QPushButton>(page, "rangeButton0"), control<QPushButton>(page, "rangeButton1"),
                                           control<QPushButton>(page, "rangeButton2"), control<QPushButton>(page, "rangeButton3"), control<QPushButton>(page, "defaultRangeButton"),
                                           page->fileButton(), ui(*form).closeAnalysisButton};
        QList<QWidget *> visited;
        for (int i = 0; i < expected.size(); ++i) {
            visited.append(QApplication::focusWidget());
            QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        }
        QCOMPARE(visited, expected);
    }

    // Closing goes back to the Messreihe page; a new nuclide starts afresh.
    void closeAndNuclideChange()
    {
        auto form = shownForm();
        QVERIFY(form);
        for (int p = 400; p <= 2200; p += 300)
            measure(*form, p);
        pages::AnalysisPage *page = open(*form);
        QTest::keyClick(page->plot(), Qt::Key_Right);
        ui(*form).closeAnalysisButton->click();
        QVERIFY(!ui(*form).analysisPanel->isVisible() && ui(*form).seriesPanel->isVisible());
        QCOMPARE(QApplication::focusWidget(), form->seriesPage()->analysisButton());
        ui(*form).RadioButton8->click();  // Kr-85: none of its rows yet
        QTest::mouseClick(form->seriesPage()->analysisButton(), Qt::LeftButton);
        QVERIFY(control<QLabel>(page, "fitResultLabel")->text().startsWith(QStringLiteral("Emax: keine Anpassung")));
        QVERIFY(control<QLabel>(page, "tableValueLabel")->text().contains(QStringLiteral("Kr-85")));
    }
};

QTEST_MAIN(TestAnalysisPage)
#include "tst_analysispage.moc"
