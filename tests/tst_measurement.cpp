// The window's wiring of the measurement and the nuclide choice: timer,
// displays, focus, label pictures, keys. What a measurement does is tested on
// lab/ alone (tst_lab). Time is driven
// by calling the tick handler, never by waiting for the timer.
#include "nuclide_controls.h"
#include "form_access.h"
#include "trajectories.h"
#include "unit1.h"

#include <QtTest>

#include <memory>

namespace {

// The text the displays show after a reset or a change of nuclide. The five trailing spaces belong
// to it, which tells it apart from the plain "0" shown after Start.
const QString OutOfReach = QStringLiteral("0     ");

// Calls the tick handler directly n times, so a run of ten seconds takes no real time.
void ticks(TForm1 &form, int n)
{
    for (int i = 0; i < n; ++i)
        TForm1Test::tick(form);
}

} // namespace

class TestMeasurement : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test. The displays are compared as German text with a decimal comma, such
    // as 0,0020, whatever the computer's own locale is.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void tickSequenceOfTenSeconds()
    {
        TForm1 form;
        // A fixed seed makes the random pulses the same in each run, so the range checked at the
        // end cannot fail by chance now and then.
        TForm1Test::reseed(form, 1);
        ui(form).ScrollBar1->setValue(1000);
        ui(form).Button1->click();
        QVERIFY(TForm1Test::timer(form)->isActive());
        QCOMPARE(ui(form).Edit4->text(), QStringLiteral("0"));
        // Ten ticks are one second, and halves round to the even number: tick 15 is 1.5 s and
        // shows 2, tick 25 is 2.5 s and also shows 2, tick 35 is 3.5 s and shows 4.
        const struct {
            int tick;
            const char *elapsed;
        } checkpoints[] = {{5, "0 s"}, {15, "2 s"}, {25, "2 s"}, {35, "4 s"}, {99, "10 s"}, {100, "10 s"}};
        int done = 0;
        for (const auto &c : checkpoints) {
            // Only the ticks since the last checkpoint, as the run goes on from one to the next.
            ticks(form, c.tick - done);
            done = c.tick;
            QCOMPARE(ui(form).Edit6->text(), QString::fromLatin1(c.elapsed));
            QCOMPARE(ui(form).ProgressBar1->value(), c.tick);
            QCOMPARE(form.lab().state().measurement.TickCount, c.tick);
            // The timer still runs at tick 99 and is stopped by tick 100.
            QCOMPARE(TForm1Test::timer(form)->isActive(), c.tick < 100);
            // The display shows half the pulses, rounded by lrint with halves going to the even
            // number: 5 pulses show 2 and 7 show 4.
            QCOMPARE(ui(form).Edit4->text(), QString::number(std::lrint(form.lab().state().measurement.PulseCount / 2.0)));
        }
        // Sixteen trials at 390/800 per tick: about 390 after 100 ticks.
        const int shown = ui(form).Edit4->text().toInt();
        // 100 ticks of 16 trials at 390/800 give 780 pulses, shown as 390. The spread of the shown
        // number is about 10, so the limits lie five spreads away.
        QVERIFY2(shown > 340 && shown < 440, qPrintable(ui(form).Edit4->text()));
        QCOMPARE(ui(form).Edit2->text(), QStringLiteral("389"));
        QVERIFY2(ui(form).Edit3->text().startsWith(QStringLiteral("0,523948")), qPrintable(ui(form).Edit3->text()));
        QVERIFY(!ui(form).Edit2->isVisible() && !ui(form).Edit3->isVisible());
    }

    void startDuringARunKeepsTheSchedule()
    {
        TForm1 form;
        ui(form).Button1->click();
        ticks(form, 3);
        // Let 50 ms pass without running events, so the timer cannot fire.
        QElapsedTimer clock;
        clock.start();
        // A busy loop on purpose: a wait that runs the event loop would let the timer fire and
        // start its next interval.
        while (clock.elapsed() < 50) {
        }
        const int before = TForm1Test::timer(form)->remainingTime();
        QVERIFY2(before <= 75, qPrintable(QString::number(before)));  // coarse timers may run 5 % late
        ui(form).Button1->click();
        QCOMPARE(form.lab().state().measurement.TickCount, 0);
        QCOMPARE(form.lab().state().measurement.PulseCount, 0);
        QVERIFY(TForm1Test::timer(form)->isActive());
        // A restarted timer would have about a whole interval left again, which is more than
        // before the click.
        QVERIFY2(TForm1Test::timer(form)->remainingTime() <= before, "Start restarted the running timer");
    }

    void resetStopsAndClears()
    {
        auto form = std::make_unique<TForm1>();
        form->show();
        // focusWidget() gives a result only while the window is active.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        TForm1Test::timer(*form)->setInterval(24 * 3600 * 1000);  // ticks only from the test, even on a busy machine
        ui(*form).ScrollBar1->setValue(1000);
        ui(*form).Button1->click();
        ticks(*form, 40);
        const int pulses = form->lab().state().measurement.PulseCount;
        ui(*form).Button7->click();
        QVERIFY(!TForm1Test::timer(*form)->isActive());
        QCOMPARE(ui(*form).ProgressBar1->value(), 0);
        QCOMPARE(ui(*form).Edit4->text(), OutOfReach);
        QCOMPARE(ui(*form).Edit6->text(), OutOfReach);
        QCOMPARE(QApplication::focusWidget(), ui(*form).Button1);
        // Reset clears the displays but leaves the counts of the lab as they were.
        QCOMPARE(form->lab().state().measurement.TickCount, 40);
        QCOMPARE(form->lab().state().measurement.PulseCount, pulses);
        // After a finished measurement too.
        ui(*form).Button1->click();
        // Start counts from zero again, so 100 ticks finish this measurement, and Reset then meets
        // a timer that has already stopped.
        ticks(*form, 100);
        ui(*form).Button7->click();
        QCOMPARE(ui(*form).Edit4->text(), OutOfReach);
        QCOMPARE(ui(*form).ProgressBar1->value(), 0);
    }

    void eachNuclide_data()
    {
        // The number in the name of the RadioButton; the next column is the number in the name of
        // its Image. RadioButton7 has no row because it is checked from the start.
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("image");
        QTest::addColumn<int>("small");
        QTest::addColumn<int>("large");
        QTest::addColumn<QString>("flux");
        QTest::addRow("H-3") << 5 << 4 << 10 << 100 << "0,0002";
        QTest::addRow("C-14") << 6 << 6 << 10 << 100 << "0,0004";
        QTest::addRow("Kr-85") << 8 << 5 << 1 << 10 << "0,0020";
        QTest::addRow("Ar-42") << 9 << 2 << 1 << 10 << "0,0020";
        QTest::addRow("Ar-41") << 10 << 7 << 1 << 10 << "0,0020";
        QTest::addRow("I-131") << 11 << 8 << 1 << 10 << "0,0020";
        QTest::addRow("Cs-137") << 12 << 9 << 1 << 10 << "0,0020";
        QTest::addRow("Y-90") << 13 << 12 << 1 << 10 << "0,0020";
        QTest::addRow("Pb-210") << 14 << 13 << 10 << 100 << "0,0002";
    }

    void eachNuclide()
    {
        QFETCH(int, button);
        QFETCH(int, image);
        TForm1 form;
        form.show();
        // Moves the field to where the detector is hit, so that the return to position 20 and to
        // no hit can be seen.
        ui(form).ScrollBar1->setValue(1000);
        QVERIFY(form.lab().state().field.DetectorHit);
        form.findChild<RadioButton *>(QStringLiteral("RadioButton%1").arg(button))->click();
        QCOMPARE(ui(form).ScrollBar1->value(), 20);
        QTEST(ui(form).ScrollBar1->singleStep(), "small");
        QTEST(ui(form).ScrollBar1->pageStep(), "large");
        QTEST(ui(form).Edit1->text(), "flux");
        // Among these pictures exactly the new nuclide's is visible. The window has to be shown
        // for this, since isVisible() is false for a child of a hidden one.
        for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 12, 13})
            QCOMPARE(form.findChild<Image *>(QStringLiteral("Image%1").arg(n))->isVisible(), n == image);
        QVERIFY(!form.lab().state().field.DetectorHit);
        QCOMPARE(ui(form).Shape1->brushColor(), QColor(216, 216, 216));
        const model::NuclideParameters &row = *nuclideForRadioButton(button);
        QCOMPARE(form.lab().state().loaded.EMax, row.EMax);

        // The picture is the new nuclide's at position 20 on a clean background.
        model::LoadedNuclide s;
        model::LoadNuclideParameters(s, row);
        // Builds the expected picture afresh: the window's field as background, then the
        // trajectories at 20. Traces left over from position 1000 would make the two differ.
        picture::Raster clean(500, 500);
        const QImage field = ui(form).Image1->picture();
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 500; ++x)
                clean.setPixel(x, y, field.pixel(x, y));
        picture::DrawTrajectories(s, clean, 20);
        QVERIFY(form.lab().experiment().picture() == clean);
    }

    void hydrogenFromAReachedTube()
    {
        auto form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        ui(*form).ScrollBar1->setValue(1000);
        QCOMPARE(ui(*form).Shape1->brushColor(), QColor(255, 255, 150));
        ui(*form).RadioButton5->click();
        QCOMPARE(ui(*form).ScrollBar1->value(), 20);
        QCOMPARE(ui(*form).Edit1->text(), QStringLiteral("0,0002"));
        QCOMPARE(ui(*form).Shape1->brushColor(), QColor(216, 216, 216));
        QVERIFY(ui(*form).Image4->isVisible() && !ui(*form).Image3->isVisible());
        QCOMPARE(QApplication::focusWidget(), ui(*form).ScrollBar1);
        // Sent to the window, so the key goes to whatever has the focus. The move from 20 to 30
        // shows both that the scroll bar has it and that its step is now 10.
        QTest::keyClick(form->windowHandle(), Qt::Key_Right);
        QCOMPARE(ui(*form).ScrollBar1->value(), 30);
    }

    void nuclideChangeStopsTheMeasurement()
    {
        TForm1 form;
        ui(form).ScrollBar1->setValue(1000);
        ui(form).Button1->click();
        ticks(form, 37);
        const QString elapsed = ui(form).Edit6->text();
        ui(form).RadioButton12->click();
        QVERIFY(!TForm1Test::timer(form)->isActive());
        QCOMPARE(ui(form).Edit4->text(), OutOfReach);
        QCOMPARE(ui(form).ProgressBar1->value(), 0);
        // Unlike after Reset, the elapsed time stays on display.
        QCOMPARE(ui(form).Edit6->text(), elapsed);
        QCOMPARE(form.lab().state().measurement.TickCount, 37);
    }

    void checkedButtonRunsNothing()
    {
        TForm1 form;
        ui(form).ScrollBar1->setValue(1000);
        // Clicking a checked button changes nothing, so the position stays at 1000 and does not go
        // back to 20.
        ui(form).RadioButton7->click();  // already checked
        QCOMPARE(ui(form).ScrollBar1->value(), 1000);
        ui(form).RadioButton2->click();
        QCOMPARE(form.lab().state().measurement.MeasuringTicks, 100);
    }

    void arrowKeysChooseInsideTheGroup()
    {
        auto form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        ui(*form).RadioButton7->setFocus();
        QTest::keyClick(form->windowHandle(), Qt::Key_Down);
        QVERIFY(ui(*form).RadioButton8->isChecked());
        QVERIFY(ui(*form).Image5->isVisible());  // Kr-85
        QCOMPARE(form->lab().state().loaded.EMax, 0.687);
        QCOMPARE(QApplication::focusWidget(), ui(*form).ScrollBar1);  // the handler moved it
        // The focus has to be put back: the handler gave it to the scroll bar, and the next arrow
        // key would move the field instead.
        ui(*form).RadioButton8->setFocus();
        QTest::keyClick(form->windowHandle(), Qt::Key_Up);
        QVERIFY(ui(*form).RadioButton7->isChecked());
        QVERIFY(ui(*form).Image3->isVisible());
        // Measuring time by keyboard.
        ui(*form).RadioButton2->setFocus();
        // Arrow keys move within the group of the focused button, here from 100 ticks to 150.
        QTest::keyClick(form->windowHandle(), Qt::Key_Right);
        QVERIFY(ui(*form).RadioButton3->isChecked());
        QCOMPARE(form->lab().state().measurement.MeasuringTicks, 150);
    }
};

QTEST_MAIN(TestMeasurement)
#include "tst_measurement.moc"
