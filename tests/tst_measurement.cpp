// The window's wiring of the measurement and the nuclide choice: timer,
// displays, focus, label pictures, keys. What a measurement does is tested on
// lab/ alone (tst_lab). Time is driven
// by calling the tick handler, never by waiting for the timer.
#include "nuclide_controls.h"
#include "trajectories.h"
#include "unit1.h"

#include <QtTest>

#include <memory>

namespace {

const QString OutOfReach = QStringLiteral("0     ");

void ticks(TForm1 &form, int n)
{
    for (int i = 0; i < n; ++i)
        form.Timer1Timer();
}

} // namespace

class TestMeasurement : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void tickSequenceOfTenSeconds()
    {
        TForm1 form;
        form.Lab.engine().seed(1);
        form.ScrollBar1->setValue(1000);
        form.Button1->click();
        QVERIFY(form.Timer1->isActive());
        QCOMPARE(form.Edit4->text(), QStringLiteral("0"));
        const struct {
            int tick;
            const char *elapsed;
        } checkpoints[] = {{5, "0 s"}, {15, "2 s"}, {25, "2 s"}, {35, "4 s"}, {99, "10 s"}, {100, "10 s"}};
        int done = 0;
        for (const auto &c : checkpoints) {
            ticks(form, c.tick - done);
            done = c.tick;
            QCOMPARE(form.Edit6->text(), QString::fromLatin1(c.elapsed));
            QCOMPARE(form.ProgressBar1->value(), c.tick);
            QCOMPARE(form.Lab.state().measurement.TickCount, c.tick);
            QCOMPARE(form.Timer1->isActive(), c.tick < 100);
            QCOMPARE(form.Edit4->text(), QString::number(std::lrint(form.Lab.state().measurement.PulseCount / 2.0)));
        }
        // Sixteen trials at 390/800 per tick: about 390 after 100 ticks.
        const int shown = form.Edit4->text().toInt();
        QVERIFY2(shown > 340 && shown < 440, qPrintable(form.Edit4->text()));
        QCOMPARE(form.Edit2->text(), QStringLiteral("389"));
        QVERIFY2(form.Edit3->text().startsWith(QStringLiteral("0,523948")), qPrintable(form.Edit3->text()));
        QVERIFY(!form.Edit2->isVisible() && !form.Edit3->isVisible());
    }

    void startDuringARunKeepsTheSchedule()
    {
        TForm1 form;
        form.Button1->click();
        ticks(form, 3);
        // Let 50 ms pass without running events, so the timer cannot fire.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 50) {
        }
        const int before = form.Timer1->remainingTime();
        QVERIFY2(before <= 75, qPrintable(QString::number(before)));  // coarse timers may run 5 % late
        form.Button1->click();
        QCOMPARE(form.Lab.state().measurement.TickCount, 0);
        QCOMPARE(form.Lab.state().measurement.PulseCount, 0);
        QVERIFY(form.Timer1->isActive());
        QVERIFY2(form.Timer1->remainingTime() <= before, "Start restarted the running timer");
    }

    void resetStopsAndClears()
    {
        auto form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->Timer1->setInterval(24 * 3600 * 1000);  // ticks only from the test, even on a busy machine
        form->ScrollBar1->setValue(1000);
        form->Button1->click();
        ticks(*form, 40);
        const int pulses = form->Lab.state().measurement.PulseCount;
        form->Button7->click();
        QVERIFY(!form->Timer1->isActive());
        QCOMPARE(form->ProgressBar1->value(), 0);
        QCOMPARE(form->Edit4->text(), OutOfReach);
        QCOMPARE(form->Edit6->text(), OutOfReach);
        QCOMPARE(QApplication::focusWidget(), form->Button1);
        QCOMPARE(form->Lab.state().measurement.TickCount, 40);
        QCOMPARE(form->Lab.state().measurement.PulseCount, pulses);
        // After a finished measurement too.
        form->Button1->click();
        ticks(*form, 100);
        form->Button7->click();
        QCOMPARE(form->Edit4->text(), OutOfReach);
        QCOMPARE(form->ProgressBar1->value(), 0);
    }

    void eachNuclide_data()
    {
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
        form.ScrollBar1->setValue(1000);
        QVERIFY(form.Lab.state().field.DetectorHit);
        form.findChild<RadioButton *>(QStringLiteral("RadioButton%1").arg(button))->click();
        QCOMPARE(form.ScrollBar1->value(), 20);
        QTEST(form.ScrollBar1->singleStep(), "small");
        QTEST(form.ScrollBar1->pageStep(), "large");
        QTEST(form.Edit1->text(), "flux");
        for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 12, 13})
            QCOMPARE(form.findChild<Image *>(QStringLiteral("Image%1").arg(n))->isVisible(), n == image);
        QVERIFY(!form.Lab.state().field.DetectorHit);
        QCOMPARE(form.Shape1->brushColor(), QColor(216, 216, 216));
        const model::NuclideParameters &row = *nuclideForRadioButton(button);
        QCOMPARE(form.Lab.state().loaded.EMax, row.EMax);

        // The picture is the new nuclide's at position 20 on a clean background.
        model::LoadedNuclide s;
        model::LoadNuclideParameters(s, row);
        picture::Raster clean(500, 500);
        const QImage field = form.Image1->picture();
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 500; ++x)
                clean.setPixel(x, y, field.pixel(x, y));
        picture::DrawTrajectories(s, clean, 20);
        QVERIFY(form.TrackBitmap == clean);
    }

    void hydrogenFromAReachedTube()
    {
        auto form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->ScrollBar1->setValue(1000);
        QCOMPARE(form->Shape1->brushColor(), QColor(255, 255, 150));
        form->RadioButton5->click();
        QCOMPARE(form->ScrollBar1->value(), 20);
        QCOMPARE(form->Edit1->text(), QStringLiteral("0,0002"));
        QCOMPARE(form->Shape1->brushColor(), QColor(216, 216, 216));
        QVERIFY(form->Image4->isVisible() && !form->Image3->isVisible());
        QCOMPARE(QApplication::focusWidget(), form->ScrollBar1);
        QTest::keyClick(form->windowHandle(), Qt::Key_Right);
        QCOMPARE(form->ScrollBar1->value(), 30);
    }

    void nuclideChangeStopsTheMeasurement()
    {
        TForm1 form;
        form.ScrollBar1->setValue(1000);
        form.Button1->click();
        ticks(form, 37);
        const QString elapsed = form.Edit6->text();
        form.RadioButton12->click();
        QVERIFY(!form.Timer1->isActive());
        QCOMPARE(form.Edit4->text(), OutOfReach);
        QCOMPARE(form.ProgressBar1->value(), 0);
        QCOMPARE(form.Edit6->text(), elapsed);
        QCOMPARE(form.Lab.state().measurement.TickCount, 37);
    }

    void checkedButtonRunsNothing()
    {
        TForm1 form;
        form.ScrollBar1->setValue(1000);
        form.RadioButton7->click();  // already checked
        QCOMPARE(form.ScrollBar1->value(), 1000);
        form.RadioButton2->click();
        QCOMPARE(form.Lab.state().measurement.MeasuringTicks, 100);
    }

    void arrowKeysChooseInsideTheGroup()
    {
        auto form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->RadioButton7->setFocus();
        QTest::keyClick(form->windowHandle(), Qt::Key_Down);
        QVERIFY(form->RadioButton8->isChecked());
        QVERIFY(form->Image5->isVisible());  // Kr-85
        QCOMPARE(form->Lab.state().loaded.EMax, 0.687);
        QCOMPARE(QApplication::focusWidget(), form->ScrollBar1);  // the handler moved it
        form->RadioButton8->setFocus();
        QTest::keyClick(form->windowHandle(), Qt::Key_Up);
        QVERIFY(form->RadioButton7->isChecked());
        QVERIFY(form->Image3->isVisible());
        // Measuring time by keyboard.
        form->RadioButton2->setFocus();
        QTest::keyClick(form->windowHandle(), Qt::Key_Right);
        QVERIFY(form->RadioButton3->isChecked());
        QCOMPARE(form->Lab.state().measurement.MeasuringTicks, 150);
    }
};

QTEST_MAIN(TestMeasurement)
#include "tst_measurement.moc"
