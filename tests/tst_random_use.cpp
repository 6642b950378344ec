// A long random sequence of user actions on a real window, with the
// invariants of the window checked after every action.
//   BETA_RANDOM_SEED=n     replay one sequence (the seed is printed)
//   BETA_RANDOM_ACTIONS=n  length of the sequence (default 3000)
#include "nuclide_controls.h"
#include "seriespage.h"
#include "slider_drag.h"
#include "trajectories.h"
#include "unit1.h"

#include <QTableWidget>
#include <QtTest>

#include <chrono>
#include <memory>
#include <random>

namespace {

std::uint32_t seedFromEnvironment()
{
    bool ok = false;
    const uint v = qEnvironmentVariable("BETA_RANDOM_SEED").toUInt(&ok);
    if (ok)
        return v;
    return std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count());
}

int actionsFromEnvironment()
{
    bool ok = false;
    const int v = qEnvironmentVariable("BETA_RANDOM_ACTIONS").toInt(&ok);
    return ok && v > 0 ? v : 3000;
}

} // namespace

class TestRandomUse : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    std::mt19937 rng;
    QString lastAction;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    void key(Qt::Key k, QWidget *target = nullptr)
    {
        if (target)
            QTest::keyClick(target, k);  // straight to the widget, focus or not
        else
            QTest::keyClick(form->windowHandle(), k);
    }

    void drag()
    {
        const int steps = 1 + pick(12), dx = pick(41) - 20;
        dragThumb(form->ScrollBar1, steps, dx);
    }

    void act()
    {
        static const Qt::Key sliderKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                             Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        switch (pick(10)) {
        case 0: {
            Button *const buttons[] = {form->Button1, form->Button7, form->Button2, form->Button4, form->Button5,
                                       form->Button6, form->seriesButton, form->closeSeriesButton};
            Button *b = buttons[pick(8)];
            lastAction = "click " + b->objectName();
            if (b->isVisible())
                QTest::mouseClick(b, Qt::LeftButton);
            else
                b->click();
            break;
        }
        case 1: {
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
                form->ScrollBar1->setFocus();
            key(k, direct ? form->ScrollBar1 : nullptr);
            break;
        }
        case 4:
            if (pick(4) == 0) {
                QPushButton *b = pick(2) ? form->seriesPage()->copyButton() : form->seriesPage()->clearButton();
                lastAction = "click " + b->text();
                b->click();
                break;
            }
            lastAction = "drag";
            drag();
            break;
        case 5: {
            const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                    Qt::Key_Down, Qt::Key_Space};
            const Qt::Key k = keys[pick(7)];
            lastAction = QStringLiteral("key %1 on focus %2")
                             .arg(int(k))
                             .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none");
            key(k);
            break;
        }
        default: {
            const int n = 1 + pick(20);
            lastAction = QStringLiteral("%1 ticks").arg(n);
            for (int i = 0; i < n && form->Timer1->isActive(); ++i) {
                form->Timer1Timer();
                check(true);
            }
            if (pick(4) == 0)
                QCoreApplication::processEvents();
            break;
        }
        }
    }

    void check(bool afterTick = false)
    {
        TForm1 &f = *form;
        const int position = f.ScrollBar1->value();
        QVERIFY(position >= 1 && position <= 3200);

        int checked = 0, nuclideButton = 0;
        for (int n = 5; n <= 14; ++n)
            if (f.findChild<RadioButton *>(QStringLiteral("RadioButton%1").arg(n))->isChecked()) {
                ++checked;
                nuclideButton = n;
            }
        QCOMPARE(checked, 1);
        const model::NuclideParameters &row = *nuclideForRadioButton(nuclideButton);
        QCOMPARE(f.Lab.state().loaded.EMax, row.EMax);
        for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 12, 13})
            QCOMPARE(f.findChild<Image *>(QStringLiteral("Image%1").arg(n))->isVisibleTo(&f), n == labelImageNumber(row));
        QCOMPARE(f.ScrollBar1->singleStep(), row.smallChange);

        QCOMPARE(f.Edit1->text(), QLocale().toString(position / row.FieldDivisor, 'f', 4));

        const bool covered = picture::detectorCovered(f.TrackBitmap);
        QCOMPARE(f.Lab.state().field.DetectorHit, covered);
        QCOMPARE(f.Shape1->brushColor(), TForm1::tubeColour(covered));
        QCOMPARE(f.Shape4->penColor(), TForm1::tubeColour(covered));

        const QString counter = f.Edit4->text();
        QVERIFY2(counter == "0     " || counter == "0" || counter == QString::number(std::lrint(f.Lab.state().measurement.PulseCount / 2.0)),
                 qPrintable(counter));
        QVERIFY(f.ProgressBar1->value() <= f.ProgressBar1->maximum());
        // A shorter measuring time chosen mid-run ends the measurement at
        // the next tick, so this holds right after a tick.
        if (afterTick && f.Lab.state().measurement.TickCount >= f.Lab.state().measurement.MeasuringTicks)
            QVERIFY(!f.Timer1->isActive());

        const QImage field = f.Image1->picture();
        for (int y = 0; y < 500; y += 7)
            for (int x = 0; x < 140; ++x)
                QCOMPARE(f.TrackBitmap.pixel(x, y), picture::Rgb(field.pixel(x, y)));
        QVERIFY(!f.Edit2->isVisible() && !f.Edit3->isVisible());

        // The series only grows by finished measurements, numbered in order.
        const auto &rows = f.Lab.series().rows();
        for (size_t i = 1; i < rows.size(); ++i)
            QCOMPARE(rows[i].number, rows[i - 1].number + 1);
        QCOMPARE(f.seriesPage()->table()->rowCount(), int(rows.size()));
    }

private slots:
    void randomUse()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const std::uint32_t seed = seedFromEnvironment();
        const int actions = actionsFromEnvironment();
        qInfo("seed %u, %d actions (replay with BETA_RANDOM_SEED=%u)", seed, actions, seed);
        rng.seed(seed);
        form = std::make_unique<TForm1>();
        form->Lab.engine().seed(seed);
        form->seriesPage()->confirmClear = [this] { return pick(2) == 0; };  // no modal dialog
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        check();
        for (int i = 0; i < actions; ++i) {
            act();
            check();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3").arg(seed).arg(i).arg(lastAction)));
        }
        form.reset();
    }
};

QTEST_MAIN(TestRandomUse)
#include "tst_random_use.moc"
