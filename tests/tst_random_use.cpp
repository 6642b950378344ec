// A long random sequence of user actions on a real window, with the
// invariants of the window checked after every action.
//   BETA_RANDOM_SEED=n     replay one sequence (the seed is printed)
//   BETA_RANDOM_ACTIONS=n  length of the sequence (default 3000)
#include "nuclide_controls.h"
#include "answer_question.h"
#include "form_access.h"
#include "seriespage.h"
#include "slider_drag.h"
#include "trajectories.h"
#include "unit1.h"

#include <QTableView>
#include <QtTest>

#include <chrono>
#include <memory>
#include <random>

namespace {

// The parse flag decides, not the value, so 0 is a usable seed. An unset, non-numeric or
// out-of-range variable falls back to the clock's tick count cut to 32 bits.
std::uint32_t seedFromEnvironment()
{
    bool ok = false;
    const uint v = qEnvironmentVariable("BETA_RANDOM_SEED").toUInt(&ok);
    if (ok)
        return v;
    return std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count());
}

// Zero, negative and unparsable values all fall back to 3000, so the loop in randomUse runs at
// least once.
int actionsFromEnvironment()
{
    bool ok = false;
    const int v = qEnvironmentVariable("BETA_RANDOM_ACTIONS").toInt(&ok);
    return ok && v > 0 ? v : 3000;
}

} // namespace

// Drives one form through random actions: randomUse seeds the generator, then alternates act,
// which performs one action and notes it in lastAction, with check, which compares widgets, model
// state and picture.
class TestRandomUse : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    // Each choice of action is drawn from here through pick. Adding, removing or reordering a draw
    // shifts all later ones, so a seed noted earlier then replays a different sequence.
    std::mt19937 rng;
    QString lastAction;

    // Both bounds are inclusive, so pick(10) yields 0 to 9; n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // Without a target the key goes to the window, and Qt passes it on to whichever widget has the
    // focus.
    void key(Qt::Key k, QWidget *target = nullptr)
    {
        if (target)
            QTest::keyClick(target, k);  // straight to the widget, focus or not
        else
            QTest::keyClick(form->windowHandle(), k);
    }

    void drag()
    {
        // 1 to 12 steps with dx from -20 to 20; a dx of 0 is possible.
        const int steps = 1 + pick(12), dx = pick(41) - 20;
        dragThumb(ui(*form).ScrollBar1, steps, dx);
    }

    // Of ten equal draws, the slider keys take two and the ticks four (6 to 9). lastAction is set
    // before the action runs, so a failure during it is reported under the right name.
    void act()
    {
        static const Qt::Key sliderKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                             Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        switch (pick(10)) {
        case 0: {
            Button *const buttons[] = {ui(*form).Button1, ui(*form).Button7, ui(*form).Button2, ui(*form).Button4, ui(*form).Button5,
                                       ui(*form).Button6, ui(*form).seriesButton, ui(*form).closeSeriesButton};
            // The bound must equal the length of the array above.
            Button *b = buttons[pick(8)];
            lastAction = "click " + b->objectName();
            // A hidden button cannot be hit with the mouse, so it is triggered through click()
            // instead.
            if (b->isVisible())
                QTest::mouseClick(b, Qt::LeftButton);
            else
                b->click();
            break;
        }
        case 1: {
            // Covers the nuclide buttons 5 to 14, which check reads, as well as 1 to 4. The lookup
            // result is used unchecked, so all fourteen names must exist.
            const int n = 1 + pick(14);
            lastAction = QStringLiteral("click RadioButton%1").arg(n);
            form->findChild<RadioButton *>(QStringLiteral("RadioButton%1").arg(n))->click();
            break;
        }
        case 2:
        case 3: {
            const Qt::Key k = sliderKeys[pick(8)];
            const bool direct = pick(2);
            lastAction = QStringLiteral("slider key %1%2").arg(int(k)).arg(direct ? " (direct)" : "");
            if (!direct)
                ui(*form).ScrollBar1->setFocus();
            key(k, direct ? ui(*form).ScrollBar1 : nullptr);
            break;
        }
        case 4:
            // One draw in four goes to the series page, about one action in forty overall.
            if (pick(4) == 0) {
                QPushButton *b = pick(2) ? form->seriesPage()->copyButton() : form->seriesPage()->clearButton();
                lastAction = "click " + b->text();
                // Löschen asks first; the answer is drawn too.
                answerQuestions([b] { b->click(); }, [this] { return pick(2) == 0; });
                break;
            }
            lastAction = "drag";
            drag();
            break;
        case 5: {
            const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                    Qt::Key_Down, Qt::Key_Space};
            const Qt::Key k = keys[pick(7)];
            // The focus is recorded before the key is sent, since Tab or Backtab may move it.
            lastAction = QStringLiteral("key %1 on focus %2")
                             .arg(int(k))
                             .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none");
            key(k);
            break;
        }
        default: {
            const int n = 1 + pick(20);
            lastAction = QStringLiteral("%1 ticks").arg(n);
            // Ticks are called directly instead of waiting for the timer; the loop ends early once
            // a tick stops it, and does nothing if it was not running.
            for (int i = 0; i < n && TForm1Test::timer(*form)->isActive(); ++i) {
                TForm1Test::tick(*form);
                check(true);
            }
            if (pick(4) == 0)
                QCoreApplication::processEvents();
            break;
        }
        }
    }

    // A failing macro only returns from this function; the failure stays recorded, and randomUse
    // looks for it after each action.
    void check(bool afterTick = false)
    {
        TForm1 &f = *form;
        const int position = ui(f).ScrollBar1->value();
        QVERIFY(position >= 1 && position <= 3200);

        int checked = 0, nuclideButton = 0;
        for (int n = 5; n <= 14; ++n)
            if (f.findChild<RadioButton *>(QStringLiteral("RadioButton%1").arg(n))->isChecked()) {
                ++checked;
                nuclideButton = n;
            }
        // Also guards the next line: with no button checked, nuclideButton would still be 0 there.
        QCOMPARE(checked, 1);
        const model::NuclideParameters &row = *nuclideForRadioButton(nuclideButton);
        QCOMPARE(f.lab().state().loaded.EMax, row.EMax);
        // isVisibleTo asks about visibility relative to the form, so the result does not depend on
        // the form itself being on screen.
        for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 12, 13})
            QCOMPARE(f.findChild<Image *>(QStringLiteral("Image%1").arg(n))->isVisibleTo(&f), n == labelImageNumber(row));
        QCOMPARE(ui(f).ScrollBar1->singleStep(), row.smallChange);

        // Uses the default locale set in randomUse: position 1000 with a divisor of 10000 must
        // read 0,1000.
        QCOMPARE(ui(f).Edit1->text(), QLocale().toString(position / row.FieldDivisor, 'f', 4));

        // Coverage is read from the picture's pixels, then the stored flag and both shapes'
        // colours must agree with it.
        const bool covered = picture::detectorCovered(f.lab().experiment().picture());
        QCOMPARE(f.lab().state().field.DetectorHit, covered);
        QCOMPARE(ui(f).Shape1->brushColor(), TForm1::tubeColour(covered));
        QCOMPARE(ui(f).Shape4->penColor(), TForm1::tubeColour(covered));

        const QString counter = ui(f).Edit4->text();
        // Half the pulse count is shown, with ties rounded to even: 5 pulses give 2, 7 give 4.
        QVERIFY2(counter == "0     " || counter == "0" || counter == QString::number(std::lrint(f.lab().state().measurement.PulseCount / 2.0)),
                 qPrintable(counter));
        QVERIFY(ui(f).ProgressBar1->value() <= ui(f).ProgressBar1->maximum());
        // A shorter measuring time chosen mid-run ends the measurement at
        // the next tick, so this holds right after a tick.
        if (afterTick && f.lab().state().measurement.TickCount >= f.lab().state().measurement.MeasuringTicks)
            QVERIFY(!TForm1Test::timer(f)->isActive());

        const QImage field = ui(f).Image1->picture();
        // Samples every seventh row of the columns left of the source, 72 rows of 140 pixels;
        // comparing more would slow down a check that runs after each action and tick.
        for (int y = 0; y < 500; y += 7)
            for (int x = 0; x < 140; ++x)
                QCOMPARE(f.lab().experiment().picture().pixel(x, y), picture::Rgb(field.pixel(x, y)));
        QVERIFY(!ui(f).Edit2->isVisible() && !ui(f).Edit3->isVisible());

        // The series only grows by finished measurements, numbered in order.
        const auto &rows = f.lab().experiment().series().rows();
        // Starts at the second row, so an empty or one-row series passes; the first row's number
        // is left open.
        for (size_t i = 1; i < rows.size(); ++i)
            QCOMPARE(rows[i].number, rows[i - 1].number + 1);
        QCOMPARE(f.seriesPage()->table()->model()->rowCount(), int(rows.size()));
    }

private slots:
    void randomUse()
    {
        // Must precede the form and the checks, as QLocale() picks up the default when it is
        // constructed.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const std::uint32_t seed = seedFromEnvironment();
        const int actions = actionsFromEnvironment();
        qInfo("seed %u, %d actions (replay with BETA_RANDOM_SEED=%u)", seed, actions, seed);
        rng.seed(seed);
        form = std::make_unique<TForm1>();
        // The form gets the same seed as the action generator, so one number is enough to replay a
        // run.
        TForm1Test::reseed(*form, seed);
        form->show();
        // Keys sent to the window depend on focus, which needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        check();
        for (int i = 0; i < actions; ++i) {
            act();
            check();
            // Stops at the first bad action; otherwise the loop would carry on and the message
            // would no longer name the action that caused it.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3").arg(seed).arg(i).arg(lastAction)));
        }
        form.reset();
    }
};

// Widgets need a QApplication, which this macro creates before the test object.
QTEST_MAIN(TestRandomUse)
#include "tst_random_use.moc"
