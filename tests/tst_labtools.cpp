// The lesson tools on the real window: the automatic scan at both speeds
// and its interruptions, the background rate, and the unknown sample that
// no text on the screen or the clipboard may give away.
#include "analysispage.h"
#include "form_access.h"
#include "kurieplot.h"
#include "seriesplot.h"
#include "datapage.h"
#include "infopage.h"
#include "labtools.h"
#include "nuclide_controls.h"
#include "seriespage.h"
#include "unit1.h"
#include "page_controls.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

// Reaches the tools as a user would, with a mouse click that opens the series page. The callers
// show the form before they call it.
pages::LabTools *openTools(TForm1 &form)
{
    QTest::mouseClick(ui(form).seriesButton, Qt::LeftButton);
    return form.seriesPage()->tools();
}

// Each value goes in through its own control, so the form's change handlers run as for a user.
// time is an index into the list, not seconds: index 0 gives 5 s per point and index 3 gives 20 s,
// as the tests below check. A scan covers (to - from) / step + 1 points when the step divides the
// range.
void setScan(pages::LabTools *t, int from, int to, int step, int time, bool fast)
{
    t->fromBox()->setValue(from);
    control<QSpinBox>(t, "scanToBox")->setValue(to);
    control<QSpinBox>(t, "scanStepBox")->setValue(step);
    control<QComboBox>(t, "scanTimeBox")->setCurrentIndex(time);
    control<QComboBox>(t, "scanSpeedBox")->setCurrentIndex(fast ? 1 : 0);
}

// Echtzeit: the window's own tick handler, as the timer would call it.
void runTimed(TForm1 &form)
{
    // The bound turns a timer that does not stop into a failed check afterwards instead of a
    // hanging test. Ticks are called directly, without the event loop, so no real time passes
    // between them.
    for (int i = 0; i < 100000 && TForm1Test::timer(form)->isActive(); ++i)
        TForm1Test::tick(form);
}

// Looks at the scan alone; a measurement may still be running, which is why the "stop" case below
// asks for both.
bool scanDone(TForm1 &form) { return !form.lab().state().scan.active; }

} // namespace

// Each test, and each data row of one, builds its own form, so no series or field carries over
// from one to the next.
class TestLabTools : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test and each data row. The expected texts use the decimal
    // comma ("0,1600"), so the locale has to be set before a form is built.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // The same seed gives the same rows at both speeds; the slider and the
    // picture follow each point.
    void scanAtBothSpeeds()
    {
        // Indexed by the bool fast: rows[0] holds the Echtzeit series, rows[1] the fast one.
        std::vector<model::SeriesRow> rows[2];
        for (bool fast : {false, true}) {
            TForm1 form;
            form.show();
            // Both passes start from seed 42 before anything is measured; an extra draw in one of
            // them would shift all later counts and break the comparison at the end.
            TForm1Test::reseed(form, 42);
            // Echtzeit ticks only from the test: a real tick on a slow
            // (sanitizer) build would draw from the same random sequence.
            TForm1Test::timer(form)->setInterval(24 * 3600 * 1000);
            pages::LabTools *t = openTools(form);
            // From 400 to 1600 in steps of 300 makes five points: 400, 700, 1000, 1300 and 1600.
            setScan(t, 400, 1600, 300, 0, fast);
            control<QPushButton>(t, "startScanButton")->click();
            QVERIFY(!control<QPushButton>(t, "startScanButton")->isEnabled() && control<QPushButton>(t, "cancelScanButton")->isEnabled());
            // The fast scan does not use the window's timer. It advances in the event loop, so the
            // wait below has to process events, while Echtzeit is driven tick by tick.
            QCOMPARE(TForm1Test::timer(form)->isActive(), !fast);
            if (fast)
                QTRY_VERIFY_WITH_TIMEOUT(scanDone(form), 20000);
            else
                runTimed(form);
            QVERIFY(scanDone(form));
            QVERIFY(!TForm1Test::timer(form)->isActive());
            // The scan leaves the field at its last point and does not return to the start. The
            // edit shows the position divided by 10000: 1600 becomes 0,1600.
            QCOMPARE(ui(form).ScrollBar1->value(), 1600);
            QCOMPARE(ui(form).Edit1->text(), QStringLiteral("0,1600"));
            QCOMPARE(form.seriesPage()->table()->model()->rowCount(), 5);
            QVERIFY(ui(form).RadioButton1->isChecked());  // 5 s per point
            // Copied out because the form, and the series with it, is destroyed at the end of this
            // pass.
            rows[fast] = form.lab().experiment().series().rows();
            QCOMPARE(control<QLabel>(t, "scanStatusLabel")->text(), QStringLiteral("5 Punkte gemessen"));
        }
        QCOMPARE(rows[0].size(), size_t(5));
        for (size_t i = 0; i < 5; ++i) {
            // Checked against the plan as well as against the other speed, so two scans that are
            // wrong in the same way do not pass: the last point is 400 + 300 * 4 = 1600.
            QCOMPARE(rows[1][i].position, 400 + 300 * int(i));
            QCOMPARE(rows[1][i].position, rows[0][i].position);
            QCOMPARE(rows[1][i].counts, rows[0][i].counts);
        }
    }

    void scanInterruptions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addRow("Abbrechen") << "cancel";
        QTest::addRow("Beenden") << "stop";
        QTest::addRow("Start") << "start";
        QTest::addRow("Reset") << "reset";
        QTest::addRow("nuclide change") << "nuclide";
    }

    // In the middle of a fast scan: the scan ends, no half row, the window
    // consistent with the experiment.
    void scanInterruptions()
    {
        QFETCH(QString, action);
        TForm1 form;
        form.show();
        pages::LabTools *t = openTools(form);
        // 15 points of 20 s each, so much of the scan is still ahead when the second row arrives.
        setScan(t, 200, 3000, 200, 3, true);
        control<QPushButton>(t, "startScanButton")->click();
        // Two finished rows prove that the scan is under way. The check is >= because more than
        // one point may finish between two looks.
        QTRY_VERIFY(form.lab().experiment().series().rows().size() >= 2);
        if (action == "cancel")
            control<QPushButton>(t, "cancelScanButton")->click();
        else if (action == "stop")
            control<QPushButton>(t, "stopScanButton")->click();
        else if (action == "start")
            ui(form).Button1->click();
        else if (action == "reset")
            ui(form).Button7->click();
        else
            ui(form).RadioButton6->click();
        // Only "stop" is given time in the event loop to finish; the other actions must have ended
        // the scan by the time their click() returns.
        if (action == "stop")
            QTRY_VERIFY(scanDone(form) && !form.lab().state().measurement.running);
        QVERIFY(scanDone(form));
        const size_t rows = form.lab().experiment().series().rows().size();
        // Lets events still queued from the scan run. A leftover step would add a row or restart
        // the timer, and the checks below would see it.
        QTest::qWait(50);
        if (action == "start") {
            QVERIFY(TForm1Test::timer(form)->isActive());  // a manual measurement, on the window's timer
            runTimed(form);
            // Exactly one new row, from the manual measurement. It takes 20 s because the
            // measuring time chosen for the scan stays set.
            QCOMPARE(form.lab().experiment().series().rows().size(), rows + 1);
            QCOMPARE(form.lab().experiment().series().rows().back().seconds, 20.0);
        } else {
            QVERIFY(!TForm1Test::timer(form)->isActive());
            QCOMPARE(form.lab().experiment().series().rows().size(), rows);
        }
        for (const auto &r : form.lab().experiment().series().rows())
            QCOMPARE(r.seconds, 20.0);  // whole points only
        QCOMPARE(form.seriesPage()->table()->model()->rowCount(), int(form.lab().experiment().series().rows().size()));
        QCOMPARE(ui(form).ScrollBar1->value(), form.lab().state().field.position);
        QVERIFY(control<QPushButton>(t, "startScanButton")->isEnabled() && !control<QPushButton>(t, "cancelScanButton")->isEnabled());
    }

    void backgroundOnThePage()
    {
        TForm1 form;
        form.show();
        TForm1Test::reseed(form, 3);
        pages::LabTools *t = openTools(form);
        // The button depends on the background option, which is off in a new form; ticking the box
        // enables it and brings in the default rate of 0.5.
        QVERIFY(!control<QPushButton>(t, "measureBackgroundButton")->isEnabled());
        control<QCheckBox>(t, "backgroundCheckBox")->click();
        QVERIFY(form.lab().state().options.background);
        QCOMPARE(form.lab().state().options.backgroundRate, 0.5);
        QVERIFY(control<QPushButton>(t, "measureBackgroundButton")->isEnabled());
        control<QDoubleSpinBox>(t, "backgroundRateBox")->setValue(3.0);
        QCOMPARE(form.lab().state().options.backgroundRate, 3.0);
        control<QSpinBox>(t, "backgroundSecondsBox")->setValue(20);
        control<QPushButton>(t, "measureBackgroundButton")->click();
        // A background measurement runs on the window's timer like a manual one, so the same loop
        // drives it to its end.
        runTimed(form);
        QCOMPARE(form.lab().experiment().series().rows().size(), size_t(1));
        QVERIFY(form.lab().experiment().series().rows()[0].background);
        QCOMPARE(form.lab().experiment().series().rows()[0].seconds, 20.0);
        QTableView *table = form.seriesPage()->table();
        // Column 1 names the nuclide for an ordinary row; a background row has this word there
        // instead.
        QCOMPARE(table->model()->index(0, 1).data().toString(), QStringLiteral("Nullrate"));
        // A measurement now shows its net rate beside the gross one.
        ui(form).ScrollBar1->setValue(1000);
        ui(form).Button1->click();
        runTimed(form);
        QCOMPARE(table->model()->columnCount(), 11);
        QCOMPARE(table->model()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("netto in 1/s"));
        // Row 0 is the background, row 1 the measurement. The expected cell is computed with the
        // model's own functions, so this checks that the table shows the right value in the right
        // format, not the formula itself.
        const auto &rows = form.lab().experiment().series().rows();
        const model::BackgroundEstimate b = model::estimateBackground(rows);
        QCOMPARE(table->model()->index(1, 9).data().toString(), QLocale().toString(model::netRate(rows[1], b), 'f', 2));
        QVERIFY(form.lab().experiment().plot().net);
    }

    void unknownSampleGivesNothingAway_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addRow("Cs-137") << "Cs-137" << "Cäsium";
        QTest::addRow("Y-90") << "Y-90" << "Yttrium";
        QTest::addRow("Kr-85") << "Kr-85" << "Krypton";
    }

    void unknownSampleGivesNothingAway()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        TForm1 form;
        form.show();
        // Qt matches a window's shortcuts only while that window is active, and the sample is
        // hidden by a key combination below.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Rows of the nuclide from before the test, and one during it.
        form.findChild<RadioButton *>(
                QStringLiteral("RadioButton%1").arg(radioButtonNumber(*model::nuclideById(id.toUtf8().constData()))))
            ->click();
        ui(form).ScrollBar1->setValue(600);
        ui(form).Button1->click();
        runTimed(form);
        // Stands in for the choice dialog, so nothing waits for an answer. The lambda refers to
        // id, which is declared before the form and so outlives it.
        TForm1Test::askUnknownSample(form) = [&] { return std::optional<std::string>(id.toStdString()); };
        QTest::keyClick(&form, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(form.lab().state().options.hidden);
        ui(form).ScrollBar1->setValue(900);
        ui(form).Button1->click();
        runTimed(form);
        // Opens the pages while the sample is hidden, so that their texts are made in that state;
        // the analysis page is the last one opened.
        ui(form).Button2->click();  // Info
        ui(form).Button5->click();
        QTest::mouseClick(ui(form).seriesButton, Qt::LeftButton);
        QTest::mouseClick(form.seriesPage()->analysisButton(), Qt::LeftButton);
        form.seriesPage()->copyButton()->click();

        const auto gives = [&](const QString &t) { return t.contains(id) || t.contains(name); };
        QVERIFY(!gives(QGuiApplication::clipboard()->text()));
        // Without this an empty clipboard would pass the check above. The X between tabs shows
        // that rows were copied with the nuclide's cell replaced.
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("\tX\t")));
        QVERIFY(ui(form).unknownSampleLabel->isVisible());
        int looked = 0;
        for (QWidget *w : form.findChildren<QWidget *>()) {
            // The nuclide buttons offer all ten, and the data page lists all ten.
            if (qobject_cast<RadioButton *>(w) || !w->isVisibleTo(&form))
                continue;
            QStringList texts = {w->accessibleName(), w->accessibleDescription(), w->toolTip()};
            if (auto *l = qobject_cast<QLabel *>(w))
                texts << l->text();
            if (auto *e = qobject_cast<QLineEdit *>(w))
                texts << e->text();
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                texts << b->text();
            // Table cells are drawn from the model and are not widgets of their own, so their
            // texts are read from it.
            if (auto *t = qobject_cast<QTableView *>(w))
                for (int r = 0; r < t->model()->rowCount(); ++r)
                    for (int c = 0; c < t->model()->columnCount(); ++c)
                        texts << t->model()->index(r, c).data().toString();
            for (const QString &t : texts)
                QVERIFY2(!gives(t), qPrintable(w->objectName() + QStringLiteral(": ") + t));
            ++looked;
        }
        // Guards against a search that finds hardly any widgets and therefore passes without
        // having looked at anything.
        QVERIFY(looked > 80);
        // A checked button would name the sample, and an enabled one could be used to change it.
        for (const auto &n : model::Nuclides) {
            auto *b = form.findChild<RadioButton *>(QStringLiteral("RadioButton%1").arg(radioButtonNumber(n)));
            QVERIFY(!b->isChecked() && !b->isEnabled());
        }
        // A curve drawn for the nuclide would betray it by its shape.
        QVERIFY(form.lab().experiment().plot().curve.empty());

        // The teacher reveals it.
        TForm1Test::confirmReveal(form) = [] { return true; };
        // Queued before the toggle, which blocks in the message box's own event loop; the timer
        // fires inside that loop and closes the box.
        QTimer::singleShot(0, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        TForm1Test::toggleUnknownSample(form);
        QVERIFY(!form.lab().state().options.hidden);
        // Row 1 was measured while the sample was hidden; its cell changes from X to the real id
        // once revealed.
        QVERIFY(form.seriesPage()->table()->model()->index(1, 1).data().toString() == id);
        auto *own = form.findChild<RadioButton *>(
            QStringLiteral("RadioButton%1").arg(radioButtonNumber(*model::nuclideById(id.toUtf8().constData()))));
        QVERIFY(own->isChecked() && own->isEnabled());
        QVERIFY(!ui(form).unknownSampleLabel->isVisible());
    }

    // Without the test hooks: the choice is a dialog that does not block
    // (as the browser needs), the reveal a question with its own buttons.
    void unknownSampleByDialogs()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Can look for the dialog right after the toggle because opening it does not block. Gives
        // null when no dialog is visible.
        const auto choice = [&] {
            TForm1Test::toggleUnknownSample(form);
            auto *d = form.findChild<QInputDialog *>();
            return d && d->isVisible() ? d : nullptr;
        };
        QInputDialog *d = choice();
        QVERIFY(d);
        // The ten nuclides and the entry for a random choice.
        QCOMPARE(d->comboBoxItems().size(), 11);
        QCOMPARE(d->comboBoxItems().first(), QStringLiteral("zufällig"));
        d->reject();
        // The rejected dialog goes away only in the event loop. Until then findChild could return
        // the old one to the next choice().
        QTRY_VERIFY(!form.findChild<QInputDialog *>());
        QVERIFY(!form.lab().state().options.hidden);

        d = choice();
        QVERIFY(d);
        d->setTextValue(QStringLiteral("Krypton (Kr-85)"));
        d->accept();
        QVERIFY(form.lab().state().options.hidden);
        QCOMPARE(form.lab().state().nuclide->id, std::string("Kr-85"));
        QVERIFY(ui(form).unknownSampleLabel->isVisible());

        // The question, answered with its "Aufdecken" button; then the
        // message that names the nuclide.
        QString told;
        // The toggle below blocks in two message boxes in turn, so their answers are queued
        // beforehand. This timer fires inside the question's event loop; with no box open, the
        // loop over its buttons is empty.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            for (QAbstractButton *b : box ? box->buttons() : QList<QAbstractButton *>())
                if (b->text() == QStringLiteral("Aufdecken")) {
                    // Armed before the click, because the click closes the question and leads to
                    // the second box, whose event loop then runs this timer.
                    QTimer::singleShot(0, [&] {
                        if (auto *info = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                            told = info->text();
                            info->accept();
                        }
                    });
                    b->click();
                }
        });
        TForm1Test::toggleUnknownSample(form);
        QVERIFY(!form.lab().state().options.hidden);
        // Both boxes are closed when the toggle returns, so told is already filled; it stays empty
        // if the message did not appear.
        QCOMPARE(told, QStringLiteral("Das Präparat X ist Krypton (Kr-85)."));
    }
};

QTEST_MAIN(TestLabTools)
#include "tst_labtools.moc"
