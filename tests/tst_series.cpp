// The measurement series: which measurements it records, the page's table,
// the copied text and the expected curve.
#include "form_measure.h"
#include "answer_question.h"
#include "form_access.h"
#include "kurieplot.h"
#include "seriesplot.h"
#include "labtools.h"
#include "seriespage.h"
#include "unit1.h"
#include "page_controls.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Sends at most n timer ticks and stops early once the timer is off. A large n such as 1000
// therefore means "to the end of the run", and a timer that is already stopped gets no tick.
void ticks(TForm1 &form, int n)
{
    for (int i = 0; i < n && TForm1Test::timer(form)->isActive(); ++i)
        TForm1Test::tick(form);
}

} // namespace

// Each test builds its own TForm1, so its series starts empty and its row numbers start at 1. The
// default QLocale is shared by the whole process, so init() has to set it again.
class TestSeries : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row. The expected cells have
    // decimal commas, and copiedTextRoundTrips leaves an English default behind.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void finishedMeasurementAddsOneRow()
    {
        TForm1 form;
        TForm1Test::reseed(form, 2);
        measure(form, 1000);
        QCOMPARE(form.lab().experiment().series().rows().size(), size_t(1));
        // The reference stays valid only while the series is unchanged, so no further measurement
        // may come before its last use in this test.
        const model::SeriesRow &r = form.lab().experiment().series().rows().front();
        QCOMPARE(r.number, 1);
        QCOMPARE(r.nuclide, std::string("P-32"));
        QCOMPARE(r.position, 1000);
        QCOMPARE(r.tesla, 0.1);
        QCOMPARE(r.energy, form.lab().state().measurement.DetectorEnergy);
        QCOMPARE(r.seconds, 10.0);
        QCOMPARE(QString::number(r.counts), ui(form).Edit4->text());
        QCOMPARE(ui(form).Edit6->text(), QStringLiteral("10 s"));

        QTableView *table = form.seriesPage()->table();
        QCOMPARE(table->model()->rowCount(), 1);
        // Rate and scatter are worked out from the count that came up, so no particular random
        // result is assumed. With 400 counts in 10 s the rate is 40,00 and the scatter √(200 · 0.5
        // + 0.125) / 10, shown as 1,00. The 0.125 keeps the scatter above zero for a count of 0,
        // where the cell reads 0,04.
        const QStringList expected = {"1", "P-32", "1000", "0,1000", "0,5239", "10,0", ui(form).Edit4->text(),
                                      QLocale().toString(r.counts / 10.0, 'f', 2),
                                      // the counter's scatter, about √(N/2): it shows half the fired trials
                                      QLocale().toString(std::sqrt(r.counts / 2.0 * (1 - r.counts / 800.0) + 0.125) / 10.0, 'f', 2)};
        for (int c = 0; c < expected.size(); ++c)
            QCOMPARE(table->model()->index(0, c).data().toString(), expected[c]);
    }

    void interruptedMeasurementsAddNothing_data()
    {
        // The texts are keys that the test compares literally, so a new row needs its own branch
        // there. An unknown text falls through to the plain second Start.
        QTest::addColumn<QString>("interruption");
        QTest::addRow("Reset") << "reset";
        QTest::addRow("nuclide change") << "nuclide";
        QTest::addRow("Start again: only the new run counts") << "start";
        QTest::addRow("Start during the last tick") << "start in last tick";
    }

    void interruptedMeasurementsAddNothing()
    {
        QFETCH(QString, interruption);
        TForm1 form;
        ui(form).ScrollBar1->setValue(1000);
        ui(form).Button1->click();
        if (interruption == "start in last tick") {
            // A run takes 100 ticks here, so 99 leave exactly the final one to come.
            ticks(form, 99);
            // Runs while the final tick lets pending events through.
            QMetaObject::invokeMethod(ui(form).Button1, &QPushButton::click, Qt::QueuedConnection);
            // The click is queued and not made directly, so it lands inside this tick, when the
            // old run is about to finish. That run must leave no row, and the timer must already
            // be working for the new one.
            TForm1Test::tick(form);
            QCOMPARE(form.lab().experiment().series().rows().size(), size_t(0));
            QVERIFY(TForm1Test::timer(form)->isActive());
            ticks(form, 1000);
            QCOMPARE(form.lab().experiment().series().rows().size(), size_t(1));
            return;
        }
        // Stops halfway, at 50 of 100 ticks, so that a row written for a partial run would show
        // up.
        ticks(form, 50);
        if (interruption == "reset")
            ui(form).Button7->click();
        else if (interruption == "nuclide")
            ui(form).RadioButton8->click();
        else
            ui(form).Button1->click();
        // Gives a run that wrongly survived the interruption enough ticks to finish and betray
        // itself by a row. After a second Start it completes the new run.
        ticks(form, 1000);
        QCOMPARE(form.lab().experiment().series().rows().size(), size_t(interruption == "start" ? 1 : 0));
        // The new run has its full 10 s; the 50 ticks before the second Start are neither added to
        // it nor taken off.
        if (interruption == "start")
            QCOMPARE(form.lab().experiment().series().rows().front().seconds, 10.0);
    }

    // The copied text reads back as the rows, in German and English.
    void copiedTextRoundTrips_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::addRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    }

    void copiedTextRoundTrips()
    {
        QFETCH(QLocale, locale);
        // Set before the form exists, so that everything the form writes uses this locale. Only
        // the number format differs between the two rows: the headings checked below are German in
        // both.
        QLocale::setDefault(locale);
        TForm1 form;
        TForm1Test::reseed(form, 9);
        measure(form, 1000);
        measure(form, 600);
        ui(form).RadioButton5->click();  // H-3
        measure(form, 812);
        form.seriesPage()->copyButton()->click();
        const QString text = QGuiApplication::clipboard()->text();
        QCOMPARE(text, form.seriesPage()->copyText());

        const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One heading line and three measurements. Skipping empty parts drops the piece after a
        // final line break.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0].split(QLatin1Char('\t')).size(), 11);
        QVERIFY(lines[0].startsWith(QStringLiteral("Nr.\tPräparat\t")));
        for (int i = 1; i < lines.size(); ++i) {
            const QStringList f = lines[i].split(QLatin1Char('\t'));
            const model::SeriesRow &r = form.lab().experiment().series().rows()[size_t(i - 1)];
            bool ok = true;
            auto number = [&](int c) {
                bool good = false;
                const double v = locale.toDouble(f[c], &good);
                ok = ok && good;
                return v;
            };
            QCOMPARE(f[0].toInt(), r.number);
            QCOMPARE(f[1], QString::fromStdString(r.nuclide));
            QCOMPARE(f[2].toInt(), r.position);
            // The limits are half a unit of the last decimal shown: 5e-5 for four decimals, 5e-3
            // for the two decimals of rate and uncertainty below.
            QVERIFY(std::fabs(number(3) - r.tesla) < 5e-5);
            QVERIFY(std::fabs(number(4) - r.energy) < 5e-5);
            QCOMPARE(number(5), r.seconds);
            QCOMPARE(f[6].toLong(), r.counts);
            QVERIFY(std::fabs(number(7) - r.rate()) < 5e-3);
            QVERIFY(std::fabs(number(8) - r.uncertainty()) < 5e-3);
            // K and its error for usable rows, empty cells for the others.
            const lab::KuriePoint k = lab::kuriePoint(r);
            // Cells are split without skipping empty ones, so a row without a usable K still has
            // 11 fields. This check must precede the access to fields 9 and 10.
            QCOMPARE(f.size(), 11);
            if (k.usable()) {
                // The limit is relative here, so it fits a K of any size: for K = 200 the text may
                // be off by 0.002.
                QVERIFY(std::fabs(number(9) - k.k) <= 1e-5 * k.k);
                QVERIFY(std::fabs(number(10) - k.sigmaK) <= 1e-5 * k.sigmaK);
            } else {
                QVERIFY(f[9].isEmpty() && f[10].isEmpty());
            }
            QVERIFY(ok);
        }
        // The loop only compares text and series with each other. This fixed name shows that the
        // third row really got the newly chosen nuclide.
        QCOMPARE(lines[3].split(QLatin1Char('\t'))[1], QStringLiteral("H-3"));
    }

    void clearingAsksFirst()
    {
        TForm1 form;
        measure(form, 1000);
        bool answer = false;
        // The answer is read when the question comes up, not when the lambda is made, so the same
        // call first says no and later yes.
        const auto clear = [&] { return answerQuestions([&] { form.seriesPage()->clearButton()->click(); }, [&] { return answer; }); };
        const int asked = clear();
        QCOMPARE(asked, 1);
        QCOMPARE(form.lab().experiment().series().rows().size(), size_t(1));
        answer = true;
        clear();
        QCOMPARE(form.lab().experiment().series().rows().size(), size_t(0));
        QCOMPARE(form.seriesPage()->table()->model()->rowCount(), 0);
        measure(form, 1000);
        QCOMPARE(form.lab().experiment().series().rows().front().number, 1);
    }

    // The table shows its final column widths as soon as a command that
    // changed it is done: nothing that runs later (pending events, the
    // Auswertung page opening and closing) moves them again.
    // The table is a model over the lab's series: a new measurement is one
    // inserted row at the end, the rows above stay as they are; only new
    // columns (the net rate once the background was measured) or a cleared
    // series start the table afresh.
    void aNewMeasurementIsOneInsertedRow()
    {
        TForm1 form;
        TForm1Test::reseed(form, 8);
        form.openPage(PageId::Series);
        QAbstractItemModel *model = form.seriesPage()->table()->model();
        // The spies are attached after the page is open, so only what the measurements do is
        // counted.
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        measure(form, 1000);
        measure(form, 1200);
        QCOMPARE(inserted.count(), 2);
        // The signal carries parent, first and last row, counted from 0: the second measurement is
        // row 1 alone.
        QCOMPARE(inserted.at(1).at(1).toInt(), 1);
        QCOMPARE(inserted.at(1).at(2).toInt(), 1);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 0);
        const QString firstRate = model->index(0, 7).data().toString();
        QVERIFY(form.lab().setBackground(true, 0.5));
        QVERIFY(form.lab().startBackgroundMeasurement(10));
        for (int i = 0; i < 1000 && TForm1Test::timer(form)->isActive(); ++i)
            TForm1Test::tick(form);
        QCOMPARE(reset.count(), 1);  // the net columns came
        // The background run has a row of its own, 2 + 1 = 3. It arrives with the reset and not as
        // an insertion, which is why the insert count below is 3 after the fourth row.
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->index(0, 7).data().toString(), firstRate);
        // Column 9 is the first one after the nine basic columns. It is filled for a row measured
        // before the background was known, too.
        QVERIFY(!model->index(0, 9).data().toString().isEmpty());
        measure(form, 1400);
        QCOMPARE(inserted.count(), 3);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->data(model->index(3, 2)).toString(), QStringLiteral("1400"));
    }

    void columnsAreSettledWhenTheCommandIsDone()
    {
        TForm1 form;
        form.resize(TForm1::DesignSize);
        form.show();
        // The widths are compared with the viewport, which has its real size only once the window
        // is laid out and shown.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TForm1Test::reseed(form, 5);
        form.openPage(PageId::Series);
        for (int p : {400, 1000, 2385})
            measure(form, p);
        QTableView *table = form.seriesPage()->table();
        const auto widths = [table] {
            QList<int> w;
            for (int c = 0; c < table->model()->columnCount(); ++c)
                w << table->columnWidth(c);
            return w;
        };
        // The last column reaches the table's right edge.
        const auto filled = [table] {
            // Left edge plus width of the last column must equal the viewport width exactly, for
            // instance 700 + 100 = 800. A gap fails as well as an overhang.
            const QHeaderView *h = table->horizontalHeader();
            const int last = table->model()->columnCount() - 1;
            return h->sectionViewportPosition(last) + h->sectionSize(last) == table->viewport()->width();
        };
        // The widths are noted before any event is processed; otherwise a late adjustment would
        // already be included and go unnoticed. A failing check leaves only this lambda, and the
        // test is marked as failed but runs on.
        const auto settled = [&](const char *what) {
            QVERIFY2(filled(), what);
            const QList<int> now = widths();
            QCoreApplication::processEvents();
            QVERIFY2(widths() == now, what);
            form.openPage(PageId::Analysis);
            QCoreApplication::processEvents();
            form.closePage();
            QCoreApplication::processEvents();
            QVERIFY2(widths() == now, what);
        };
        settled("after measuring");
        const QList<int> measured = widths();
        QCOMPARE(answerQuestions([&] { form.seriesPage()->clearButton()->click(); }, [] { return true; }), 1);
        QCOMPARE(table->model()->rowCount(), 0);
        settled("after Löschen");
        // Without this, widths that were simply never worked out again after clearing could pass
        // as settled.
        QVERIFY(widths() != measured);  // the headings alone are narrower than the numbers
    }

    void pageIsReachableWithTheKeyboard()
    {
        TForm1 form;
        form.show();
        // Key presses follow the focus, and focusWidget() needs an active window, so being exposed
        // is not enough here.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        measure(form, 1000);
        QTest::mouseClick(ui(form).seriesButton, Qt::LeftButton);
        QVERIFY(ui(form).seriesPanel->isVisible());
        form.seriesPage()->table()->setFocus();
        pages::LabTools *t = form.seriesPage()->tools();
        // The disabled ones (Beenden, Abbrechen, and the Nullrate measurement
        // while the background is off) are skipped.
        const QList<QWidget *> expected = {form.seriesPage()->table(), t->fromBox(), control<QSpinBox>(t, "scanToBox"), control<QSpinBox>(t, "scanStepBox"),
                                           control<QComboBox>(t, "scanTimeBox"), control<QComboBox>(t, "scanSpeedBox"), control<QPushButton>(t, "startScanButton"), control<QCheckBox>(t, "backgroundCheckBox"),
                                           control<QDoubleSpinBox>(t, "backgroundRateBox"), form.seriesPage()->copyButton(),
                                           form.seriesPage()->clearButton(), form.seriesPage()->analysisButton(),
                                           form.seriesPage()->fileButton(), ui(form).closeSeriesButton};
        // The focus is noted before each Tab, so the list begins with the table itself. A Qt table
        // by default uses Tab to move between its cells; the second entry proves that Tab leaves
        // it here.
        QList<QWidget *> visited;
        for (int i = 0; i < expected.size(); ++i) {
            visited.append(QApplication::focusWidget());
            QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        }
        QCOMPARE(visited, expected);
        for (QWidget *w : expected)
            QVERIFY(!w->accessibleName().isEmpty());
        QCOMPARE(form.seriesPage()->plot()->pointCount(), 1);

        // Without this variable the test ends here, with no extra measurements and no picture. The
        // folder must already exist, as saving does not create it.
        const QString dir = qEnvironmentVariable("BETA_SHOT_DIR");
        if (!dir.isEmpty()) {
            // Several points for a look at the page.
            for (int p : {87, 200, 400, 600, 800, 1200, 1600, 2000, 2385, 2600})
                measure(form, p);
            form.grab().save(dir + QStringLiteral("/series.png"));
        }
    }
};

// Makes the QApplication that the widgets and the clipboard need. The moc file has to be included
// below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSeries)
#include "tst_series.moc"
