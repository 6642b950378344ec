// Touch: a finger's tap or drag counts for the control it is on or near,
// within a finger-sized area; the mouse is left as it is.

#include "fingertargets.h"
#include "form_access.h"
#include "formscale.h"
#include "slider_drag.h"
#include "shown_form.h"
#include "unit1.h"

#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

QPointingDevice *touchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

// A point in the form, `dx`, `dy` from a control's edge (negative: left of
// or above it; 0: its middle in that direction).
QPoint beside(TForm1 &form, QWidget *w, int dx, int dy)
{
    const QRect r(w->mapTo(&form, QPoint(0, 0)), w->size());
    const int x = dx < 0 ? r.left() + dx : dx > 0 ? r.right() + dx : r.center().x();
    const int y = dy < 0 ? r.top() + dy : dy > 0 ? r.bottom() + dy : r.center().y();
    return {x, y};
}

void tap(TForm1 &form, QPoint at)
{
    QTest::touchEvent(&form, touchScreen()).press(0, at, &form);
    QTest::touchEvent(&form, touchScreen()).release(0, at, &form);
    QCoreApplication::processEvents();
}

// The part of a control a finger aims at, in the form, where the style
// draws it: a radio button's circle, a check box's box, the slider's thumb,
// else the whole control.
QRect aimedAt(TForm1 &form, QWidget *w)
{
    QRect part = w->rect();
    if (auto *bar = qobject_cast<ScrollBar *>(w))
        part = bar->partRect(QStyle::SC_ScrollBarSlider);
    if (auto *button = qobject_cast<QAbstractButton *>(w); qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        part = w->style()->subElementRect(qobject_cast<QRadioButton *>(w) ? QStyle::SE_RadioButtonIndicator
                                                                           : QStyle::SE_CheckBoxIndicator,
                                          &option, w);
    }
    return part.translated(w->mapTo(&form, QPoint(0, 0)));
}

// `by` pixels beside a rectangle's edge on one side, on its middle line.
QPoint besidePart(QRect part, char side, int by)
{
    switch (side) {
    case 'L': return {part.left() - by, part.center().y()};
    case 'R': return {part.right() + by, part.center().y()};
    case 'A': return {part.center().x(), part.top() - by};
    default: return {part.center().x(), part.bottom() + by};
    }
}

} // namespace

class TestTouch : public QObject {
    Q_OBJECT
private slots:
    // Near a control, at the form's classic size and scaled up: the finger's
    // area is the same in logical pixels.
    void tapNearAControlCountsForIt_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addRow("1:1") << 1.0;
        QTest::addRow("1.25") << 1.25;
    }

    void tapNearAControlCountsForIt()
    {
        QFETCH(double, scale);
        auto form = shownForm();
        QVERIFY(form);
        form->resize(TForm1::DesignSize * scale);
        QCoreApplication::processEvents();

        // Just below Krypton's button: Krypton, though Yttrium's area reaches there too.
        tap(*form, beside(*form, ui(*form).RadioButton8, 0, 3));
        QCOMPARE(form->lab().state().nuclide->id, "Kr-85");
        // Just above Argon (Ar-42)'s: Argon, nearer than Phosphor above it.
        tap(*form, beside(*form, ui(*form).RadioButton9, 0, -3));
        QCOMPARE(form->lab().state().nuclide->id, "Ar-42");
        // Under the "15s" button's caption.
        tap(*form, beside(*form, ui(*form).RadioButton3, 0, 8));
        QVERIFY(ui(*form).RadioButton3->isChecked());
        QCOMPARE(QApplication::focusWidget(), ui(*form).RadioButton3);  // focused as by a click
        // 12 px under the slider's track, right of the thumb: a page step,
        // as a click on the track.
        const int before = ui(*form).ScrollBar1->value();
        tap(*form, beside(*form, ui(*form).ScrollBar1, 0, 12) + QPoint(100, 0));
        QCOMPARE(ui(*form).ScrollBar1->value(), before + ui(*form).ScrollBar1->pageStep());
        QCOMPARE(QApplication::focusWidget(), ui(*form).ScrollBar1);  // the keys then step the field
        // On Start: a measurement runs; just under the small Reset: it stops.
        tap(*form, beside(*form, ui(*form).Button1, 0, 0));
        QVERIFY(form->lab().state().measurement.running);
        tap(*form, beside(*form, ui(*form).Button7, 0, 10));
        QVERIFY(!form->lab().state().measurement.running);
        // Far from every control: nothing.
        const auto state = form->lab().state().nuclide;
        tap(*form, QPoint(int(250 * scale), int(250 * scale)));
        QCOMPARE(form->lab().state().nuclide, state);
    }

    // A finger aims at a part of a control: it counts for the control a
    // finger's reach from that part on every side (left, right, above,
    // below), at the classic size and scaled up; where two controls' areas
    // meet, the nearer control. `aimed` is the control aimed at, `wins` the
    // one the tap counts for (none: empty), `by` the pixels from the aimed
    // part's edge (-1 in the rows: a finger's reach, FingerReach).
    void aFingersReachAroundTheAimedPart_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("onSeriesPage");
        QTest::addColumn<QString>("aimed");
        QTest::addColumn<char>("side");
        QTest::addColumn<int>("by");
        QTest::addColumn<QString>("wins");
        const struct {
            const char *name;
            bool onSeriesPage;
            const char *aimed;
            char side;
            int by;
            const char *wins;
        } rows[] = {
            {"left of Krypton's circle", false, "RadioButton8", 'L', -1, "RadioButton8"},
            {"above Tritium's circle", false, "RadioButton5", 'A', -1, "RadioButton5"},
            {"below Yttrium's circle", false, "RadioButton13", 'B', -1, "RadioButton13"},
            {"left of Argon (Ar-41)'s circle, between the columns", false, "RadioButton10", 'L', -1, "RadioButton10"},
            {"left of the 5s circle", false, "RadioButton1", 'L', -1, "RadioButton1"},
            {"right of Start", false, "Button1", 'R', -1, "Button1"},
            {"above Start", false, "Button1", 'A', -1, "Button1"},
            {"above Info", false, "Button2", 'A', -1, "Button2"},
            {"left of the Nullrate box", true, "backgroundCheckBox", 'L', -1, "backgroundCheckBox"},
            {"left of the thumb", false, "ScrollBar1", 'L', -1, "ScrollBar1"},
            {"right of the thumb", false, "ScrollBar1", 'R', -1, "ScrollBar1"},
            {"above the thumb", false, "ScrollBar1", 'A', -1, "ScrollBar1"},
            {"below the thumb", false, "ScrollBar1", 'B', -1, "ScrollBar1"},
            // Beyond the reach, where no other control is near: nothing.
            {"beyond the reach left of Krypton's circle", false, "RadioButton8", 'L', FingerTargets::FingerReach + 3, ""},
            // On the series table, within the scan's start field's reach: the table keeps it.
            {"on the table, 15 px above the scan's start field", true, "scanFromBox", 'A', 15, ""},
            // Where two areas meet: the nearer control.
            {"above Krypton's circle, on Argon (Ar-42)", false, "RadioButton8", 'A', -1, "RadioButton9"},
            {"below Krypton's circle, on Yttrium", false, "RadioButton8", 'B', -1, "RadioButton13"},
            {"2 px under Argon (Ar-42), towards Krypton", false, "RadioButton9", 'B', 2, "RadioButton9"},
            {"2 px above Krypton, towards Argon (Ar-42)", false, "RadioButton8", 'A', 2, "RadioButton8"},
            {"3 px left of Info, towards Messreihe", false, "Button2", 'L', 3, "Button2"},
            {"3 px right of Messreihe, towards Info", false, "seriesButton", 'R', 3, "seriesButton"},
            {"left of Start, over the counter's display, by Reset", false, "Button1", 'L', -1, "Button7"},
        };
        for (const double scale : {1.0, 1.25})
            for (const auto &row : rows)
                QTest::addRow("%s at %g", row.name, scale) << scale << row.onSeriesPage << QString::fromLatin1(row.aimed)
                                                     << row.side << (row.by < 0 ? FingerTargets::FingerReach : row.by)
                                                     << QString::fromLatin1(row.wins);
    }

    void aFingersReachAroundTheAimedPart()
    {
        QFETCH(double, scale);
        QFETCH(bool, onSeriesPage);
        QFETCH(QString, aimed);
        QFETCH(char, side);
        QFETCH(int, by);
        QFETCH(QString, wins);
        auto form = shownForm();
        QVERIFY(form);
        form->resize(TForm1::DesignSize * scale);
        QCoreApplication::processEvents();
        if (onSeriesPage) {
            QTest::mouseClick(ui(*form).seriesButton, Qt::LeftButton);
            QVERIFY(ui(*form).seriesPanel->isVisible());
        }
        auto *target = form->findChild<QWidget *>(aimed);
        QVERIFY(target);
        auto *winner = wins.isEmpty() ? nullptr : form->findChild<QWidget *>(wins);
        QVERIFY(wins.isEmpty() || winner);
        const QRect part = aimedAt(*form, target);
        const QPoint at = besidePart(part, side, by);
        QCOMPARE(FingerTargets::targetAt(form.get(), form->mapToGlobal(at)), winner);

        auto *bar = qobject_cast<ScrollBar *>(target);
        if (bar) {
            // Near the thumb a finger drags it, as the mouse on the thumb does.
            auto byMouse = shownForm();
            QVERIFY(byMouse);
            byMouse->resize(TForm1::DesignSize * scale);
            QCoreApplication::processEvents();
            dragThumb(ui(*byMouse).ScrollBar1, 6, 10);
            QTest::touchEvent(form.get(), touchScreen()).press(0, at, form.get());
            QPoint to = at;
            for (int i = 0; i < 6; ++i) {
                to.rx() += 10;
                QTest::touchEvent(form.get(), touchScreen()).move(0, to, form.get());
            }
            QTest::touchEvent(form.get(), touchScreen()).release(0, to, form.get());
            QCOMPARE(bar->value(), ui(*byMouse).ScrollBar1->value());
            return;
        }
        // The buttons clicked by the tap: the winner only, or none.
        QStringList clicked;
        for (auto *button : form->findChildren<QAbstractButton *>())
            connect(button, &QAbstractButton::clicked, form.get(),
                    [&clicked, button] { clicked << button->objectName(); });
        tap(*form, at);
        QCOMPARE(clicked, wins.isEmpty() ? QStringList() : QStringList{wins});
    }

    // The tap that was lost: 11 px left of the middle of Krypton's circle,
    // about 4 px left of the circle, inside the panel.
    void tapJustLeftOfACircle()
    {
        auto form = shownForm();
        QVERIFY(form);
        const QRect circle = aimedAt(*form, ui(*form).RadioButton8);
        tap(*form, circle.center() - QPoint(11, 0));
        QCOMPARE(form->lab().state().nuclide->id, "Kr-85");
    }

    void mouseKeepsItsExactTargets()
    {
        auto form = shownForm();
        QVERIFY(form);
        const int before = ui(*form).ScrollBar1->value();
        QTest::mouseClick(form.get(), Qt::LeftButton, {}, beside(*form, ui(*form).ScrollBar1, 0, 12) + QPoint(100, 0));
        QTest::mouseClick(form.get(), Qt::LeftButton, {}, beside(*form, ui(*form).RadioButton8, 0, 3));
        QCOMPARE(ui(*form).ScrollBar1->value(), before);
        QCOMPARE(form->lab().state().nuclide->id, "P-32");
    }

    // A finger just under the thumb drags it as the mouse on the thumb does.
    void fingerDragsTheThumb()
    {
        auto byMouse = shownForm();
        QVERIFY(byMouse);
        dragThumb(ui(*byMouse).ScrollBar1, 10, 10);
        const int expected = ui(*byMouse).ScrollBar1->value();
        QVERIFY(expected > lab::StartPosition + 500);
        byMouse.reset();

        auto form = shownForm();
        QVERIFY(form);
        const QRect thumb = ui(*form).ScrollBar1->partRect(QStyle::SC_ScrollBarSlider);
        QPoint at = ui(*form).ScrollBar1->mapTo(form.get(), thumb.center()) + QPoint(5, 14);
        QTest::touchEvent(form.get(), touchScreen()).press(0, at, form.get());
        int last = ui(*form).ScrollBar1->value();
        for (int i = 0; i < 10; ++i) {
            at.rx() += 10;
            QTest::touchEvent(form.get(), touchScreen()).move(0, at, form.get());
            QVERIFY(ui(*form).ScrollBar1->value() > last);  // smoothly, step by step
            last = ui(*form).ScrollBar1->value();
        }
        QTest::touchEvent(form.get(), touchScreen()).release(0, at, form.get());
        QCOMPARE(ui(*form).ScrollBar1->value(), expected);
    }

    // A page over the form hides the form's controls from fingers too.
    void pageOverTheFormTakesTheTouches()
    {
        auto form = shownForm();
        QVERIFY(form);
        QTest::mouseClick(ui(*form).Button2, Qt::LeftButton);  // Info
        QVERIFY(ui(*form).Panel5->isVisible());
        tap(*form, beside(*form, ui(*form).Button1, 0, 0));
        QVERIFY(!form->lab().state().measurement.running);
        tap(*form, beside(*form, ui(*form).RadioButton8, 0, 3));
        QCOMPARE(form->lab().state().nuclide->id, "P-32");
        // Its own close button, from just under it.
        const QPoint nearClose = beside(*form, ui(*form).Button5, 0, 8);
        QCOMPARE(FingerTargets::targetAt(form.get(), form->mapToGlobal(nearClose)), ui(*form).Button5);
        tap(*form, nearClose);
        QVERIFY(!ui(*form).Panel5->isVisible());
    }

    // A finger held still on the "Präparate" caption: the teacher's unknown
    // sample, then revealing it; the right mouse button does the same.
    void longPressOnTheCaptionHidesAndReveals()
    {
        auto form = shownForm();
        QVERIFY(form);
        int asked = 0;
        TForm1Test::askUnknownSample(*form) = [&asked] {
            ++asked;
            return std::optional<std::string>("Cs-137");
        };
        TForm1Test::confirmReveal(*form) = [] { return true; };
        const QPoint caption = beside(*form, ui(*form).Label9, 0, 0);
        QElapsedTimer held;
        held.start();
        QTest::touchEvent(form.get(), touchScreen()).press(0, caption, form.get());
        QTest::qWait(FingerTargets::LongPressMs / 2);
        if (held.elapsed() < FingerTargets::LongPressMs - 50)
            QCOMPARE(asked, 0);  // not yet: a tap is not a long press
        QTRY_COMPARE(asked, 1);
        QTest::touchEvent(form.get(), touchScreen()).release(0, caption, form.get());
        QVERIFY(form->lab().state().options.hidden);
        QCOMPARE(form->lab().state().nuclide->id, "Cs-137");

        // A finger that moves is a drag, not a long press.
        QTest::touchEvent(form.get(), touchScreen()).press(0, caption, form.get());
        QTest::touchEvent(form.get(), touchScreen()).move(0, caption + QPoint(30, 0), form.get());
        QTest::qWait(FingerTargets::LongPressMs * 2);
        QTest::touchEvent(form.get(), touchScreen()).release(0, caption + QPoint(30, 0), form.get());
        QVERIFY(form->lab().state().options.hidden);

        QWidget *under = form->childAt(caption);
        QCOMPARE(under, ui(*form).Label9);
        QContextMenuEvent right(QContextMenuEvent::Mouse, under->mapFrom(form.get(), caption), form->mapToGlobal(caption));
        QTimer::singleShot(0, [] {  // the message naming the revealed sample
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        QApplication::sendEvent(under, &right);
        QVERIFY(!form->lab().state().options.hidden);
        QCOMPARE(asked, 1);
    }

    // Elsewhere a finger held still offers the window's size: full screen,
    // 1:1, larger, smaller, which otherwise need keys; below them the
    // switches of the colours and the sound.
    void longPressElsewhereOffersTheWindowSize()
    {
        auto form = shownForm();
        QVERIFY(form);
        const QPoint picture(250, 250);
        const auto menuAfterLongPress = [&] {
            QTest::touchEvent(form.get(), touchScreen()).press(0, picture, form.get());
            QMenu *menu = nullptr;
            (void)QTest::qWaitFor([&] { return (menu = form->findChild<QMenu *>(QStringLiteral("windowMenu"))) != nullptr; },
                            10000);
            QTest::touchEvent(form.get(), touchScreen()).release(0, picture, form.get());
            return menu;
        };
        QMenu *menu = menuAfterLongPress();
        QVERIFY(menu && menu->isVisible());
        // The window's size first; then the colours and the sound.
        const QStringList sizes{"Vollbild ein/aus", "Originalgröße (1:1)", "Größer", "Kleiner"};
        for (int i = 0; i < sizes.size(); ++i)
            QVERIFY2(menu->actions().at(i)->text().startsWith(sizes.at(i)), qPrintable(menu->actions().at(i)->text()));
        // four sizes, a separator, two switches, the apparatus, the languages,
        // a separator and the teacher's lesson page
        QCOMPARE(menu->actions().size(), 11);
        QVERIFY(menu->actions().at(9)->isSeparator());
        QCOMPARE(menu->actions().at(10)->objectName(), QStringLiteral("lessonPageAction"));
        QVERIFY(menu->actions().at(4)->isSeparator());
        QVERIFY(menu->actions().at(5)->isCheckable() && menu->actions().at(6)->isCheckable());
        QVERIFY(menu->actions().at(8)->menu());
        QCOMPARE(TForm1Test::scaling(*form)->scale(), 1.0);
        menu->actions().at(3)->trigger();  // smaller
        menu->close();
        QCOMPARE(TForm1Test::scaling(*form)->scale(), 0.75);
        menu = menuAfterLongPress();
        QVERIFY(menu);
        menu->actions().at(1)->trigger();  // 1:1
        menu->close();
        QCOMPARE(TForm1Test::scaling(*form)->scale(), 1.0);
    }

    // Every control a finger can reach offers an area of at least 44 by 44
    // logical pixels where it wins, at the classic size.
    void everyControlHasAFingerSizedArea()
    {
        auto form = shownForm();
        QVERIFY(form);
        for (QWidget *w : {static_cast<QWidget *>(ui(*form).ScrollBar1), static_cast<QWidget *>(ui(*form).RadioButton1),
                           static_cast<QWidget *>(ui(*form).RadioButton5), static_cast<QWidget *>(ui(*form).RadioButton14),
                           static_cast<QWidget *>(ui(*form).Button7), static_cast<QWidget *>(ui(*form).Button1),
                           static_cast<QWidget *>(ui(*form).seriesButton), static_cast<QWidget *>(ui(*form).Button3)}) {
            const QPoint c = w->mapToGlobal(w->rect().center());
            int wins = 0;
            for (int dy = -21; dy <= 21; dy += 3)
                for (int dx = -21; dx <= 21; dx += 3)
                    wins += FingerTargets::targetAt(form.get(), c + QPoint(dx, dy)) == w;
            // Where two areas overlap the nearer wins, so a control keeps at
            // least the half towards itself in each direction.
            QVERIFY2(wins >= 15 * 15 / 2, qPrintable(w->objectName() + QStringLiteral(": ") + QString::number(wins)));
            QCOMPARE(FingerTargets::targetAt(form.get(), c), w);
        }
    }
};

QTEST_MAIN(TestTouch)
#include "tst_touch.moc"
