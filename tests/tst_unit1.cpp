// The main window: its definition, start-up, the field slider.
#include "datapage.h"
#include "form_access.h"
#include "formscale.h"
#include "infopage.h"
#include "language.h"
#include "nuclide_controls.h"
#include "pagekit.h"
#include "pictures.h"
#include "scaled.h"
#include "seriespage.h"
#include "slider_drag.h"
#include "shown_form.h"
#include "unit1.h"
#include "unit1_controls.h"

#include <QtTest>
#include <QTableView>

#include <cmath>
#include <memory>
#include <set>

using picture::Black;

namespace {

// The two brush colours expected of Shape1 and Shape4: grey while DetectorHit is false, yellow
// while it is true.
const QColor TubeGrey(216, 216, 216);
const QColor TubeYellow(255, 255, 150);

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the rows for
// the test of the same name. Each test builds its own form, so what can leak from one to the next
// is process-wide: the default locale, which init() sets again, and the installed language, which
// cleanup() removes. Qt calls both around every data row, not just once per test.
class TestUnit1 : public QObject {
    Q_OBJECT

    static void languages()
    {
        // Sits outside the slots section, so Qt Test does not run it as a test of its own.
        // captionsFitTheirControls_data() calls it to get one row per language.
        QTest::addColumn<QString>("lang");
        QTest::addRow("de") << "de";
        QTest::addRow("en") << "en";
    }

private slots:
    // The expected texts use a decimal comma, as in "0,0020", so the German locale has to be the
    // default before a form is built. Running before each row, this also undoes the US locale that
    // fluxDensityFollowsTheLocale() sets.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // The program's own texts again after a test that installed a language.
    void cleanup() { TForm1Test::uninstallLanguage(); }

    // Walks the control table and looks up each row's widget by name in a freshly built form, then
    // compares parent and place with the row. The form is not shown, so the geometry is at design
    // size.
    void definitionIsConsistent()
    {
        TForm1 form;
        std::set<QString> names;
        for (const ControlRow &row : TForm1Definition()) {
            const QString name = QString::fromUtf8(row.objectName);
            // insert() reports false for a name already seen. Duplicates have to be caught first,
            // because findChild() returns one widget per name and the checks below would then
            // compare a row with another row's widget.
            QVERIFY2(names.insert(name).second, qPrintable("duplicate " + name));
            auto *w = form.findChild<QWidget *>(name);
            QVERIFY2(w, qPrintable(name));
            // row.parent is a pointer to a member of the ui structure, so it is resolved against
            // this form. A null parent means that the control sits directly on the form.
            QWidget *parent = row.parent ? static_cast<QWidget *>(ui(form).*row.parent) : &form;
            QCOMPARE(w->parentWidget(), parent);
            // Labels size themselves to their text; all else keeps its place.
            if (qobject_cast<Label *>(w)) {
                QCOMPARE(w->pos(), row.place.topLeft());
                QVERIFY(w->width() >= row.place.width());
                QCOMPARE(w->height(), row.place.height());
            } else if (w != ui(form).ProgressBar1) {
                // The progress bar is left out because its width follows the selected measuring
                // time, from 75 to 300 pixels.
                QCOMPARE(w->geometry(), row.place);
            }
            // geometry() is in the parent's coordinates and rect() starts at 0,0, so the two
            // compare directly. Rows placed directly on the form are not held to this.
            if (row.parent)
                QVERIFY2(parent->rect().contains(w->geometry()), qPrintable(name + " outside its parent"));
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(name + " has no accessible name"));
        }
        // This proves just that each name in the tab order belongs to a widget. The order itself
        // is tested in tabReachesOnlyCheckedRadioButtons().
        for (const char *n : TForm1TabOrder())
            QVERIFY2(form.findChild<QWidget *>(QString::fromUtf8(n)), n);
    }

    // Every caption fits its control in the window's font, in German and in
    // English; a label grown to its text covers no other control.
    // Each nuclide's radio button and label picture, as the window's control
    // table maps them; the members are the form's widgets of those names.
    void nuclideControls_data()
    {
        // The row's tag is data too: the test compares it with the nuclide's id, so a tag must be
        // spelled exactly like the id.
        QTest::addColumn<int>("radioButton");
        QTest::addColumn<int>("image");
        QTest::addRow("H-3") << 5 << 4;
        QTest::addRow("C-14") << 6 << 6;
        QTest::addRow("P-32") << 7 << 3;
        QTest::addRow("Kr-85") << 8 << 5;
        QTest::addRow("Ar-42") << 9 << 2;
        QTest::addRow("Ar-41") << 10 << 7;
        QTest::addRow("I-131") << 11 << 8;
        QTest::addRow("Cs-137") << 12 << 9;
        QTest::addRow("Y-90") << 13 << 12;
        QTest::addRow("Pb-210") << 14 << 13;
    }

    void nuclideControls()
    {
        QFETCH(int, radioButton);
        QFETCH(int, image);
        // Checks the mapping in both directions. For the Kr-85 row, button 8 must lead to the
        // nuclide with that id and to image 5; then the id must lead back to the widgets named
        // RadioButton8 and Image5.
        const model::NuclideParameters *row = nuclideForRadioButton(radioButton);
        QVERIFY(row);
        QCOMPARE(QString::fromUtf8(row->id), QString::fromUtf8(QTest::currentDataTag()));
        QCOMPARE(labelImageNumber(*row), image);
        TForm1 form;
        const NuclideControlRow &c = nuclideControlsOf(row->id);
        QCOMPARE((ui(form).*c.button)->objectName(), QStringLiteral("RadioButton%1").arg(radioButton));
        QCOMPARE((ui(form).*c.label)->objectName(), QStringLiteral("Image%1").arg(image));
    }

    void captionsFitTheirControls_data() { languages(); }

    void captionsFitTheirControls()
    {
        QFETCH(QString, lang);
        // The language is installed before the form is built, so that the controls get their
        // captions in it. cleanup() removes it again, even when a check fails and returns early.
        QVERIFY(installLanguage(lang));
        TForm1 form;
        for (const ControlRow &row : TForm1Definition()) {
            if (!row.caption || !*row.caption)
                continue;
            auto *w = form.findChild<QWidget *>(QString::fromUtf8(row.objectName));
            // The text is read from the widget, not from the row, because a translated caption
            // differs from the one in the table. Labels, buttons and line edits all answer to the
            // "text" property, so one call serves for all of them.
            const QString caption = w->property("text").toString();
            QVERIFY2(!caption.isEmpty(), row.objectName);
            // Labels grow with their text and are therefore the ones checked against their
            // siblings. Shapes and images may lie under a label. isHidden() is used because this
            // form is not shown: isVisible() would be false for every sibling and the check would
            // pass without testing anything.
            if (qobject_cast<Label *>(w))
                for (QWidget *other : w->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                    if (other != w && !qobject_cast<Shape *>(other) && !qobject_cast<Image *>(other) && !other->isHidden())
                        QVERIFY2(!w->geometry().intersects(other->geometry()),
                                 qPrintable(QString("%1 covers %2").arg(row.objectName, other->objectName())));
            const int text = w->fontMetrics().horizontalAdvance(caption);
            int room = w->width();
            // The size hint holds the text plus indicator and spacing, so subtracting the text
            // leaves the overhead in the current style. With a hint of 100, a text of 70 and a
            // width of 120, the overhead is 30 and the room 90.
            if (qobject_cast<QRadioButton *>(w))
                room = w->width() - (w->sizeHint().width() - text);  // less the indicator and spacing
            else if (qobject_cast<QPushButton *>(w) || qobject_cast<QLineEdit *>(w))
                room = w->width() - 6;  // frame and margins
            QVERIFY2(text <= room, qPrintable(QString("%1: %2 px of text in %3 px").arg(row.objectName).arg(text).arg(room)));
            QVERIFY2(w->fontMetrics().height() <= w->height(), row.objectName);
        }
    }

    void captionsAndTexts_data()
    {
        // The texts are compared exactly, so the leading and trailing blanks of the label rows
        // count, and so does the capital that sets Button5 apart from Button6.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addRow("field label") << "Label5" << "       Regelung des Magnetfeldes  ";
        QTest::addRow("nuclide label") << "Label9" << "      Präparate   ";
        QTest::addRow("flux caption") << "Label6" << "magnetische Flußdichte (Tesla)";
        QTest::addRow("tube") << "Label7" << "Zählrohr";
        QTest::addRow("start") << "Button1" << "Start";
        QTest::addRow("reset") << "Button7" << "Reset";
        QTest::addRow("info") << "Button2" << "Info";
        QTest::addRow("end") << "Button3" << "Ende";
        QTest::addRow("data") << "Button4" << "Daten";
        QTest::addRow("series") << "seriesButton" << "Messreihe";
        QTest::addRow("close info") << "Button5" << "Schließen";
        QTest::addRow("close data") << "Button6" << "schließen";
        QTest::addRow("caesium") << "RadioButton12" << "Cäsium (Cs-137)";
        QTest::addRow("20 s") << "RadioButton4" << "20s";
    }

    void captionsAndTexts()
    {
        // No language is installed here, so the texts are the program's own German ones.
        QFETCH(QString, name);
        QFETCH(QString, text);
        TForm1 form;
        QObject *o = form.findChild<QObject *>(name);
        QVERIFY(o);
        QCOMPARE(o->property("text").toString(), text);
        QCOMPARE(form.windowTitle(), QStringLiteral("Magnetfeldspektrometer für Betastrahlung"));
    }

    void startUpState()
    {
        // The form has to be on screen for this test: in a window that is not shown, isVisible()
        // is false for every child and no widget has the focus.
        auto form = shownForm();
        QVERIFY(form);
        QCOMPARE(ui(*form).Edit1->text(), QStringLiteral("0,0020"));
        QCOMPARE(ui(*form).Edit4->text(), QStringLiteral("0"));
        QCOMPARE(ui(*form).Edit6->text(), QStringLiteral("0"));
        QCOMPARE(ui(*form).Shape1->brushColor(), TubeGrey);
        QCOMPARE(ui(*form).Shape4->brushColor(), TubeGrey);
        QCOMPARE(ui(*form).Shape4->penColor(), TubeGrey);
        QVERIFY(!form->lab().state().field.DetectorHit);
        // Of the ten label pictures exactly one is visible, Image3. It belongs to P-32, whose
        // radio button, RadioButton7, is checked further down.
        for (Image *img : {ui(*form).Image2, ui(*form).Image3, ui(*form).Image4, ui(*form).Image5, ui(*form).Image6, ui(*form).Image7,
                           ui(*form).Image8, ui(*form).Image9, ui(*form).Image12, ui(*form).Image13})
            QCOMPARE(img->isVisible(), img == ui(*form).Image3);
        QVERIFY(!ui(*form).Edit2->isVisible());
        QVERIFY(!ui(*form).Edit3->isVisible());
        QVERIFY(!ui(*form).Panel5->isVisible());
        QVERIFY(!ui(*form).Panel6->isVisible());
        QVERIFY(!TForm1Test::timer(*form)->isActive());
        // These values hang together: 100 ticks of 100 ms make 10 s, the time of RadioButton2, and
        // the progress bar counts the same 100 ticks.
        QCOMPARE(TForm1Test::timer(*form)->interval(), 100);
        QCOMPARE(QApplication::focusWidget(), ui(*form).ScrollBar1);
        QCOMPARE(form->lab().state().measurement.MeasuringTicks, 100);
        QCOMPARE(ui(*form).ProgressBar1->maximum(), 100);
        QCOMPARE(ui(*form).ProgressBar1->width(), 150);
        // Slider positions are ten-thousandths of a tesla, so position 20 is the 0,0020 shown in
        // Edit1.
        QCOMPARE(ui(*form).ScrollBar1->value(), 20);
        QVERIFY(ui(*form).RadioButton7->isChecked());
        QVERIFY(ui(*form).RadioButton2->isChecked());
    }

    void fluxDensityFollowsTheLocale()
    {
        // The locale has to change before the form is built, since Edit1 gets its start text
        // during construction. The same position 20 then reads 0.0020 with a point.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TForm1 form;
        QCOMPARE(ui(form).Edit1->text(), QStringLiteral("0.0020"));
    }

    void activationRunsOnceAndKeepsThePicture()
    {
        auto form = shownForm();
        QVERIFY(form);
        // Picture and counter are both compared. The counter reveals a redraw that happens to give
        // the same pixels, and the raster reveals pixels that changed without being counted.
        const picture::Raster before = form->lab().experiment().picture();
        // Leaving for another window and coming back only repaints: the
        // experiment draws no new picture.
        const unsigned drawn = form->lab().versions().picture;
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(form->lab().versions().picture, drawn);
        QVERIFY(form->lab().experiment().picture() == before);
    }

    void sliderRedrawsAndLightsTheTube()
    {
        TForm1 form;
        // setValue() emits valueChanged before it returns, so the results can be read on the next
        // line without an event loop. Position 1000 is 0.1 T and hits the detector; 3000 is 0.3 T
        // and does not. Shape4 changes pen and brush together, while Shape1 keeps its black
        // outline.
        ui(form).ScrollBar1->setValue(1000);
        QCOMPARE(ui(form).Edit1->text(), QStringLiteral("0,1000"));
        QVERIFY(form.lab().state().field.DetectorHit);
        QCOMPARE(ui(form).Shape1->brushColor(), TubeYellow);
        QCOMPARE(ui(form).Shape4->brushColor(), TubeYellow);
        QCOMPARE(ui(form).Shape4->penColor(), TubeYellow);
        QCOMPARE(ui(form).Shape1->penColor(), QColor(Qt::black));
        QCOMPARE(form.lab().experiment().picture().pixel(499, 140), Black);  // the dashed arc

        ui(form).ScrollBar1->setValue(3000);
        QCOMPARE(ui(form).Edit1->text(), QStringLiteral("0,3000"));
        QVERIFY(!form.lab().state().field.DetectorHit);
        QCOMPARE(ui(form).Shape1->brushColor(), TubeGrey);
        QCOMPARE(form.lab().experiment().picture().pixel(499, 140), picture::White);
        QCOMPARE(form.lab().state().field.FluxDensity, 0.3);
    }

    void settingTheSamePositionRunsNothing()
    {
        TForm1 form;
        const unsigned drawn = form.lab().versions().picture;
        // The form starts at position 20, and a Qt slider emits no valueChanged when it is set to
        // the value it already has. Position 21 is the counter-check that the version number does
        // move on a real change.
        ui(form).ScrollBar1->setValue(20);
        QCOMPARE(form.lab().versions().picture, drawn);
        ui(form).ScrollBar1->setValue(21);
        QVERIFY(form.lab().versions().picture != drawn);
    }

    void sliderKeys_data()
    {
        // The rows fix an arrow step of 1, a page step of 10 and a range of 1 to 3200, with Down
        // and PageDown raising the value. Both ends clamp: 3195 plus 10 would be 3205 and stops at
        // 3200.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::addRow("Right") << 20 << int(Qt::Key_Right) << 21;
        QTest::addRow("Down") << 20 << int(Qt::Key_Down) << 21;
        QTest::addRow("Left") << 20 << int(Qt::Key_Left) << 19;
        QTest::addRow("Up") << 20 << int(Qt::Key_Up) << 19;
        QTest::addRow("PageDown") << 20 << int(Qt::Key_PageDown) << 30;
        QTest::addRow("PageUp") << 20 << int(Qt::Key_PageUp) << 10;
        QTest::addRow("Home") << 500 << int(Qt::Key_Home) << 1;
        QTest::addRow("End") << 500 << int(Qt::Key_End) << 3200;
        QTest::addRow("Left at 1 stays") << 1 << int(Qt::Key_Left) << 1;
        QTest::addRow("PageDown clamps at 3200") << 3195 << int(Qt::Key_PageDown) << 3200;
    }

    // Keys typed into the focused window reach the slider.
    void sliderKeys()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        auto form = shownForm();
        QVERIFY(form);
        ui(*form).ScrollBar1->setValue(start);
        QCOMPARE(QApplication::focusWidget(), ui(*form).ScrollBar1);
        QTest::keyClick(form->windowHandle(), Qt::Key(key));  // through the focus
        // QTEST compares the value with the row's "expected" column, so that column needs no
        // QFETCH.
        QTEST(ui(*form).ScrollBar1->value(), "expected");
        QCOMPARE(ui(*form).Edit1->text(), QLocale().toString(ui(*form).ScrollBar1->value() / 10000.0, 'f', 4));
    }

    // Dragging the thumb runs the change handler at every new position.
    void draggingRedrawsAtEachPosition()
    {
        auto form = shownForm();
        QVERIFY(form);
        ScrollBar *bar = ui(*form).ScrollBar1;
        QVERIFY(bar->partRect(QStyle::SC_ScrollBarSlider).isValid());

        QList<int> positions;
        QStringList shown;
        // Qt calls slots in the order they were connected. This one is connected after the form is
        // built, so the text it reads from Edit1 is what the earlier handlers left for the new
        // position.
        connect(bar, &QScrollBar::valueChanged, this, [&](int v) {
            positions.append(v);
            shown.append(ui(*form).Edit1->text());
        });
        dragThumb(bar, 40, 3);
        // Requires the drag to pass through many positions instead of jumping to its end.
        // Neighbouring entries must differ, but a position may come up again later.
        QVERIFY(positions.size() >= 20);
        for (int i = 0; i < positions.size(); ++i) {
            if (i > 0)
                QVERIFY(positions[i] != positions[i - 1]);
            QCOMPARE(shown[i], QLocale().toString(positions[i] / 10000.0, 'f', 4));
        }
        QCOMPARE(bar->value(), positions.last());
    }

    void pagesCoverTheWindowAndClose_data()
    {
        // Each row names the button that opens a page, the button on it that closes it, and the
        // panel that carries it. All three are looked up by object name.
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("panel");
        QTest::addRow("Info, then Schließen") << "Button2" << "Button5" << "Panel5";
        QTest::addRow("Daten, then schließen") << "Button4" << "Button6" << "Panel6";
        QTest::addRow("Messreihe, then schließen") << "seriesButton" << "closeSeriesButton" << "seriesPanel";
    }

    // A page covers everything but its own close button; a measurement goes
    // on behind it; closing leaves the focus on the window.
    void pagesCoverTheWindowAndClose()
    {
        QFETCH(QString, open);
        QFETCH(QString, close);
        QFETCH(QString, panel);
        auto form = shownForm();
        QVERIFY(form);
        auto *page = form->findChild<Panel *>(panel);
        auto *closeButton = form->findChild<Button *>(close);
        // Ticks come only from the test: on a busy machine the real 100 ms
        // timer would add its own while a page is built.
        TForm1Test::timer(*form)->setInterval(24 * 3600 * 1000);
        ui(*form).ScrollBar1->setValue(1000);
        form->setFocus();  // where closing a page leaves it
        // Taken with the focus on the form, so that focus marks are the same as in the final
        // picture and cannot spoil the comparison.
        const QImage before = form->grab().toImage();
        ui(*form).Button1->click();
        for (int i = 0; i < 10; ++i)
            TForm1Test::tick(*form);

        QTest::mouseClick(form->findChild<Button *>(open), Qt::LeftButton);
        QVERIFY(page->isVisible());
        // The page leaves a margin of 8 pixels all round: 8 + 1009 + 8 is the form's width of
        // 1025, and 8 + 689 + 8 its height of 705.
        QCOMPARE(page->geometry(), QRect(8, 8, 1009, 689));
        for (QWidget *covered : {static_cast<QWidget *>(ui(*form).Button1), static_cast<QWidget *>(ui(*form).Button2),
                                 static_cast<QWidget *>(ui(*form).Button3), static_cast<QWidget *>(ui(*form).ScrollBar1),
                                 static_cast<QWidget *>(ui(*form).RadioButton5)}) {
            // childAt() returns the topmost visible child at a point, so the page or something on
            // it must be found at the centre of each covered control. The controls stay enabled:
            // they are hidden from the mouse by the page and not switched off.
            const QPoint centre = covered->mapTo(form.get(), covered->rect().center());
            QWidget *top = form->childAt(centre);
            QVERIFY2(top && (top == page || page->isAncestorOf(top)), qPrintable(covered->objectName()));
            QVERIFY(covered->isEnabled());
        }
        QCOMPARE(form->childAt(closeButton->mapTo(form.get(), closeButton->rect().center())), closeButton);
        // Still counting behind the page.
        for (int i = 0; i < 10; ++i)
            TForm1Test::tick(*form);
        // Ten ticks before the page was opened and ten behind it. A count of 10 would mean that
        // the page had paused the measurement.
        QCOMPARE(form->lab().state().measurement.TickCount, 20);
        QVERIFY(TForm1Test::timer(*form)->isActive());

        QTest::mouseClick(closeButton, Qt::LeftButton);
        QVERIFY(!page->isVisible());
        QCOMPARE(QApplication::focusWidget(), form.get());
        QCOMPARE(form->lab().state().measurement.TickCount, 20);
        // Before the comparison the fields and the bar are set to their start values by hand, so
        // the picture does not depend on what the reset leaves in them. Any remaining difference
        // would be a trace of the page.
        ui(*form).Button7->click();
        form->setFocus();
        ui(*form).Edit4->setText(QStringLiteral("0"));
        ui(*form).Edit6->setText(QStringLiteral("0"));
        ui(*form).ProgressBar1->setValue(0);
        QCOMPARE(form->grab().toImage(), before);
    }

    void endClosesTheWindowDuringAMeasurement()
    {
        auto form = shownForm();
        QVERIFY(form);
        // Starts a measurement and lets one tick pass, so that Button3 is pressed while counting
        // is under way and not just on an idle window.
        ui(*form).Button1->click();
        TForm1Test::tick(*form);
        QTest::mouseClick(ui(*form).Button3, Qt::LeftButton);
        QVERIFY(!form->isVisible());
    }

    void measuringTimeOptions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("maximum");
        // Each second is 10 ticks and 15 pixels of bar: 5 s gives 50 ticks and 75 pixels, 20 s
        // gives 200 ticks and 300 pixels. The bar therefore moves 1.5 pixels per tick whatever
        // time is chosen.
        QTest::addRow("5s") << "RadioButton1" << 75 << 50;
        QTest::addRow("10s") << "RadioButton2" << 150 << 100;
        QTest::addRow("15s") << "RadioButton3" << 225 << 150;
        QTest::addRow("20s") << "RadioButton4" << 300 << 200;
    }

    void measuringTimeOptions()
    {
        QFETCH(QString, button);
        QFETCH(int, width);
        QFETCH(int, maximum);
        TForm1 form;
        if (button != "RadioButton2")
            ui(form).RadioButton2->setChecked(false);  // start elsewhere so the click checks
        form.findChild<RadioButton *>(button)->click();
        QCOMPARE(ui(form).ProgressBar1->width(), width);
        // The left edge has to stay put, so a longer time extends the bar to the right. Choosing a
        // time must not start the timer either.
        QCOMPARE(ui(form).ProgressBar1->x(), 11);
        QCOMPARE(ui(form).ProgressBar1->maximum(), maximum);
        QCOMPARE(form.lab().state().measurement.MeasuringTicks, maximum);
        QVERIFY(!TForm1Test::timer(form)->isActive());
    }

    void tabReachesOnlyCheckedRadioButtons()
    {
        auto form = shownForm();
        QVERIFY(form);
        QList<QWidget *> visited;
        ui(*form).Edit4->setFocus();
        // The cycle has 12 stops. The thirteenth entry must be Edit4 again, which proves that the
        // chain closes. The focus is recorded before each Tab, so the list begins with the
        // starting widget.
        for (int i = 0; i < 13; ++i) {
            visited.append(QApplication::focusWidget());
            QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        }
        const QList<QWidget *> expected = {ui(*form).Edit4, ui(*form).Button1, ui(*form).RadioButton2, ui(*form).Edit6,
                                           ui(*form).Button7, ui(*form).Edit1, ui(*form).ScrollBar1, ui(*form).RadioButton7,
                                           ui(*form).Button2, ui(*form).Button3, ui(*form).Button4, ui(*form).seriesButton,
                                           ui(*form).Edit4};
        QCOMPARE(visited, expected);
    }

    // The grabbed window at a few places of the layout, at 1:1 (the window
    // exactly the form's size) and scaled: each design point lands where
    // the form's scale and centring put it.
    void lookOfTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("colour");
        // Design coordinates in the unscaled form of 1025 by 705. The entries pair by index with
        // the colours below, and the loop at the end runs to the length of this array, so a new
        // point needs its colour at the same index.
        const std::pair<const char *, QPoint> points[] = {
            {"window margin", QPoint(4, 300)},
            {"dark working area", QPoint(600, 450)},
            {"working area frame", QPoint(600, 8)},
            {"counter panel", QPoint(990, 60)},
            {"counter panel frame", QPoint(800, 32)},
            {"measuring-time box", QPoint(940, 190)},
            {"field label band", QPoint(692, 254)},
            {"tube body", QPoint(560, 140)},
            {"tube body pen", QPoint(560, 130)},
            {"source holder", QPoint(150, 600)},
            {"collimator block", QPoint(135, 520)},
            {"line to the field panel", QPoint(600, 275)},
            {"field region at the detector", QPoint(504, 146)},
            {"field region top right", QPoint(500, 20)},
            {"label picture", QPoint(131, 545)},
            {"progress bar background", QPoint(680 + 80, 32 + 88 + 64)},
        };
        const QColor colours[] = {QColor(92, 92, 92),   QColor(65, 65, 65),    QColor(255, 255, 255),
                                  QColor(64, 128, 128), QColor(255, 255, 0),   QColor(50, 99, 99),
                                  QColor(46, 92, 92),   TubeGrey,              QColor(0, 0, 0),
                                  QColor(255, 0, 0),    QColor(0, 0, 0),       QColor(255, 255, 0),
                                  QColor(255, 255, 255), QColor(255, 255, 255), QColor(255, 0, 0),
                                  QColor(192, 192, 192)};
        // Sizes with other proportions than the form leave a margin on two sides. At 3000 by 1000
        // the height decides: 1000 / 705 is about 1.418, and the space left over lies to the left
        // and right.
        const std::pair<const char *, QSize> windows[] = {
            {"1:1", QSize(1025, 705)},         {"2x", QSize(2050, 1410)},   {"1.5x, taller", QSize(1538, 1200)},
            {"wide, 1.42x", QSize(3000, 1000)}, {"0.7x", QSize(718, 600)},
        };
        for (const auto &[windowTag, size] : windows)
            for (size_t i = 0; i < std::size(points); ++i)
                QTest::addRow("%s: %s", windowTag, points[i].first) << size << points[i].second << colours[i];
    }

    void lookOfTheWindow()
    {
        QFETCH(QSize, window);
        QFETCH(QPoint, point);
        QFETCH(QColor, colour);
        TForm1 form;
        form.resize(window);
        // The grab comes before the scale is read: resizing a hidden widget leaves its resize
        // event pending, and grab() delivers it.
        const QImage shot = form.grab().toImage();
        // The smaller ratio wins, so the whole form fits. For 3000 by 1000 the scaled width is
        // 1454 and the origin (3000 - 1454) / 2 = 773, with 0 at the top. Design point 600,450
        // then lies at 773 + 851 = 1624 across and 638 down.
        const double s = std::min(window.width() / 1025.0, window.height() / 705.0);
        QCOMPARE(TForm1Test::scaling(form)->scale(), s);
        const QPoint origin((window.width() - int(std::lround(1025 * s))) / 2,
                            (window.height() - int(std::lround(705 * s))) / 2);
        QCOMPARE(TForm1Test::scaling(form)->area().topLeft(), origin);
        // The design pixel's top-left corner: lines keep whole pixels.
        const QPoint at = origin + QPoint(int(std::lround(point.x() * s)), int(std::lround(point.y() * s)));
        QCOMPARE(shot.pixelColor(at), colour);
        // The window's colour around the form.
        if (origin.x() > 0)
            QCOMPARE(shot.pixelColor(origin.x() / 2, window.height() / 2), QColor(92, 92, 92));
        if (origin.y() > 0)
            QCOMPARE(shot.pixelColor(window.width() / 2, origin.y() / 2), QColor(92, 92, 92));
    }

    void picturesAreDrawn()
    {
        TForm1 form;
        const QImage field = ui(form).Image1->picture();
        QCOMPARE(field.size(), QSize(500, 500));
        // Everything outside the caption box is pure white; inside, something is drawn.
        bool drawnInside = false;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 500; ++x) {
                const bool white = field.pixel(x, y) == qRgb(255, 255, 255);
                // The caption box with both edges included: columns 7 to 105, rows 36 to 83.
                // drawnInside keeps an entirely white picture from passing.
                const bool inBox = x >= 7 && x <= 105 && y >= 36 && y <= 83;
                if (!inBox)
                    QVERIFY2(white, qPrintable(QString("%1,%2").arg(x).arg(y)));
                drawnInside |= inBox && !white;
            }
        QVERIFY(drawnInside);
        for (Image *img : {ui(form).Image2, ui(form).Image3, ui(form).Image13}) {
            const QImage label = img->picture();
            QCOMPARE(label.size(), QSize(37, 40));
            // A red corner shows the background, and more than 20 white pixels out of 1480 show
            // that something is drawn on it. A plain red picture would fail.
            QCOMPARE(label.pixel(0, 0), qRgb(255, 0, 0));
            int white = 0;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 37; ++x)
                    white += label.pixel(x, y) == qRgb(255, 255, 255);
            QVERIFY(white > 20);
        }
    }

    // Every control of the table at its place times the scale, its font
    // scaled, its caption still fitting.
    void controlsScaleWithTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("lang");
        for (const char *lang : {"de", "en"}) {
            // The language is part of the tag so that the two sets of rows can be told apart in
            // the output.
            QTest::addRow("2x, %s", lang) << QSize(2050, 1410) << lang;
            QTest::addRow("1.5x, %s", lang) << QSize(1538, 1058) << lang;
            QTest::addRow("1.87x, wide, %s", lang) << QSize(1920, 1318) << lang;
            QTest::addRow("0.6x, %s", lang) << QSize(615, 423) << lang;
            QTest::addRow("3.7x, %s", lang) << QSize(3793, 2609) << lang;
        }
    }

    void controlsScaleWithTheWindow()
    {
        QFETCH(QSize, window);
        QFETCH(QString, lang);
        QVERIFY(installLanguage(lang));
        TForm1 form;
        form.resize(window);
        // The picture is thrown away; the call is made because it delivers the pending resize
        // event to the hidden form. Without it the scale would still be the one from before the
        // resize, which the check for s != 1 would catch.
        form.grab();
        const double s = TForm1Test::scaling(form)->scale();
        QVERIFY(s != 1);
        const QRect area = TForm1Test::scaling(form)->area();
        // The scaled form has to fill the window in at least one direction, or it would be smaller
        // than necessary.
        QVERIFY(area.width() == window.width() || area.height() == window.height());
        const auto mapped = [&](const QWidget *w) { return QRect(w->mapTo(&form, QPoint(0, 0)), w->size()); };
        for (const ControlRow &row : TForm1Definition()) {
            auto *w = form.findChild<QWidget *>(QString::fromUtf8(row.objectName));
            QRect design = row.place;
            // Labels grow with their text and the bar follows the measuring time, so their table
            // width does not apply. The current design width is used instead, while position and
            // height still come from the table.
            if (qobject_cast<Label *>(w) || w == ui(form).ProgressBar1)
                design.setWidth(FormScale::designGeometry(w).width());
            // A row's place is relative to its parent. Adding the design positions of all parents
            // gives coordinates in the form, which is where the scaling rounds.
            for (QWidget *p = w->parentWidget(); p != &form; p = p->parentWidget())
                design.translate(FormScale::designGeometry(p).topLeft());
            // The edges are rounded, not the sizes, so neighbours that touch in the design still
            // touch. At 1.5, a control from 3 to 6 runs from 5 to 9 and the next one starts at 9.
            // Rounding its width of 4.5 to 5 would make it overlap by a pixel. The +1 and -1 are
            // there because right() and bottom() name the last pixel inside.
            const QRect want(area.topLeft() + QPoint(int(std::lround(design.x() * s)), int(std::lround(design.y() * s))),
                             area.topLeft() + QPoint(int(std::lround((design.right() + 1) * s)) - 1,
                                                     int(std::lround((design.bottom() + 1) * s)) - 1));
            QCOMPARE(mapped(w), want);
            if (row.visible && row.place.bottom() < 705)
                QVERIFY2(QRect(QPoint(0, 0), window).contains(mapped(w)), row.objectName);
            // Font sizes round down, so text does not outgrow its box: 13 pixels at 1.5 gives 19,
            // not 20. The 1e-9 keeps a product that should be whole, but comes out a hair below,
            // from losing a pixel. Rows with a pixel size of 0 set no size of their own and are
            // skipped.
            if (row.fontValue.pixelSize)
                QCOMPARE(w->font().pixelSize(), int(std::floor(row.fontValue.pixelSize * s + 1e-9)));
            if (!row.caption || !*row.caption)
                continue;
            const QString caption = w->property("text").toString();
            const int text = w->fontMetrics().horizontalAdvance(caption);
            int room = w->width();
            if (qobject_cast<QRadioButton *>(w))
                room = w->width() - (w->sizeHint().width() - text);
            else if (qobject_cast<QPushButton *>(w) || qobject_cast<QLineEdit *>(w))
                room = w->width() - int(std::lround(6 * s));
            QVERIFY2(text <= room, qPrintable(QString("%1: %2 px of text in %3 px").arg(row.objectName).arg(text).arg(room)));
            QVERIFY2(w->fontMetrics().height() <= w->height(), row.objectName);
        }
    }

    // Pages are built when first shown, at their design geometry, in a form
    // that is already scaled: they come out scaled, fonts and all, and so
    // does a widget added to a page afterwards.
    void pagesBuiltLaterAreScaled()
    {
        auto form = std::make_unique<TForm1>();
        form->resize(1230, 846);  // 1.2x
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const double s = TForm1Test::scaling(*form)->scale();
        QCOMPARE(s, 1.2);
        // QTest hands the click to the named widget itself, so the second and third buttons
        // respond even though a page already covers them.
        QTest::mouseClick(ui(*form).seriesButton, Qt::LeftButton);
        QTest::mouseClick(ui(*form).Button2, Qt::LeftButton);
        QTest::mouseClick(ui(*form).Button4, Qt::LeftButton);
        QCoreApplication::processEvents();
        const auto scaled = [&](int v) { return int(std::lround(v * s)); };
        // Where the scale puts a widget: its design place in the form, scaled.
        const auto expected = [&](const QWidget *w) {
            // Works in the form's coordinates and returns the parent's: the widget's edges are
            // scaled from the form's origin, then the parent's scaled position is subtracted.
            // Scaling the local geometry directly could be off by a pixel.
            QRect d = FormScale::designGeometry(w);
            QPoint parentAt;
            for (const QWidget *p = w->parentWidget(); p != form.get(); p = p->parentWidget())
                parentAt += FormScale::designGeometry(p).topLeft();
            d.translate(parentAt);
            return QRect(QPoint(scaled(d.left()), scaled(d.top())) - QPoint(scaled(parentAt.x()), scaled(parentAt.y())),
                         QPoint(scaled(d.right() + 1), scaled(d.bottom() + 1)) - QPoint(scaled(parentAt.x()), scaled(parentAt.y()))
                             - QPoint(1, 1));
        };
        // The panel starts at 8 and the page 22 further in. The height is 836 - 10 = 826, whereas
        // 689 times 1.2 would round to 827.
        QCOMPARE(form->infoPage()->size(), QSize(scaled(8 + 22 + 962) - scaled(8 + 22), scaled(8 + 689) - scaled(8)));
        QCOMPARE(form->dataPage()->pos(), QPoint(scaled(8 + 104) - scaled(8), scaled(8 + 24) - scaled(8)));
        for (QWidget *w : {static_cast<QWidget *>(form->seriesPage()->table()),
                           static_cast<QWidget *>(form->seriesPage()->copyButton()),
                           static_cast<QWidget *>(form->seriesPage()->clearButton())})
            QCOMPARE(w->geometry(), expected(w));
        QCOMPARE(form->seriesPage()->copyButton()->font().pixelSize(), 18);  // 15 px
        // 13 times 1.2 is 15.6, which rounds down to 15, the least size allowed here.
        for (QLabel *l : form->infoPage()->findChildren<QLabel *>())
            QVERIFY2(l->font().pixelSize() >= 15, qPrintable(l->text().left(20)));  // 13 px and more

        auto *later = new QPushButton(QStringLiteral("Später"), form->seriesPage());
        // Given in design units although the form is already at 1.2. The page is its parent and
        // deletes it.
        later->setGeometry(300, 584, 100, 28);
        later->setFont(kit::pageFont(15, true));
        later->show();
        QCoreApplication::processEvents();
        // The top edge is 584 + 8 = 592 in the form, which scales to 710; less 10 for the parent
        // this gives 700, while 584 alone would round to 701. The left edge is 396 - 36 = 360 and
        // the size 120 by 34.
        QCOMPARE(later->geometry(), QRect(QPoint(scaled(8 + 22 + 300), scaled(8 + 584)) - QPoint(scaled(8 + 22), scaled(8)),
                                          QSize(scaled(8 + 22 + 400) - scaled(8 + 22 + 300),
                                                scaled(8 + 612) - scaled(8 + 584))));
        QCOMPARE(later->font().pixelSize(), 18);
        // A click lands on what is drawn there.
        int clicks = 0;
        connect(later, &QPushButton::clicked, this, [&] { ++clicks; });
        QTest::mouseClick(later, Qt::LeftButton);
        QCOMPARE(clicks, 1);

        // And they follow the next resize.
        form->resize(2050, 1410);
        QCoreApplication::processEvents();
        QCOMPARE(TForm1Test::scaling(*form)->scale(), 2.0);
        // Sizes are worked out from the design again, not from the previous scale: 100 by 28
        // doubles to 200 by 56, and the font goes from 15 to 30. Multiplying up from the rounded
        // 120 by 34 would gather errors.
        QCOMPARE(later->geometry().size(), QSize(200, 56));
        QCOMPARE(later->font().pixelSize(), 30);
        QCOMPARE(form->dataPage()->size(), QSize(1600, 1200));
    }

    // The paint box shows the paths drawn at its own pixels, not the 500
    // picture stretched: the same as the scaled drawing on the scaled
    // background.
    void paintBoxDrawsAtTheScreensPixels_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("position");
        QTest::addRow("2x, arc") << QSize(2050, 1410) << 1000;
        QTest::addRow("1.5x") << QSize(1538, 1058) << 20;
        QTest::addRow("1.87x, arc") << QSize(1920, 1318) << 1100;
    }

    void paintBoxDrawsAtTheScreensPixels()
    {
        QFETCH(QSize, window);
        QFETCH(int, position);
        TForm1 form;
        form.resize(window);
        form.grab();
        ui(form).ScrollBar1->setValue(position);
        // QImage counts images of different formats as different, so the grab is brought to the
        // format of the expected image.
        const QImage shot = ui(form).PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int n = ui(form).PaintBox1->width();
        QCOMPARE(ui(form).PaintBox1->height(), n);
        // The expected picture is built in layers at the box's own size n: background, then paths,
        // then the reference arc if the detector is hit. The order matters where they overlap,
        // since later layers paint over earlier ones.
        picture::Raster want = makeFieldBackground(n);
        const picture::ScaledTrajectories tracks(n);
        tracks.render(picture::planTrajectories(form.lab().state().loaded, position), want);
        if (form.lab().state().field.DetectorHit)
            tracks.drawReferenceArc(want);
        // This QImage wraps the raster's memory without copying it, so want must outlive it and
        // stay unchanged. The line length is passed because a raster line may be longer than n
        // pixels.
        const QImage expected(reinterpret_cast<const uchar *>(want.constData()), n, n, want.bytesPerLine(),
                              QImage::Format_RGB32);
        QCOMPARE(shot, expected);
    }

    // The label on the source holder is drawn at its scaled size, not
    // stretched: at 2x it is the 74x80 label picture.
    void labelPictureIsDrawnAtItsSize()
    {
        TForm1 form;
        form.resize(2050, 1410);
        form.grab();
        const QImage shot = ui(form).Image3->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // P-32 is the nuclide selected at start, and Image3 is its label. The 37 by 40 design size
        // doubles to 74 by 80.
        QCOMPARE(shot, makeLabelPicture(*model::nuclideById("P-32"), QSize(74, 80)));
    }

    void zoomKeys()
    {
        auto form = std::make_unique<TForm1>();
        form->resize(1230, 846);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(TForm1Test::scaling(*form)->scale(), 1.2);
        QTest::keyClick(form->windowHandle(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(TForm1Test::scaling(*form)->scale(), 1.0);
        // The form is centred with whole pixels: (1230 - 1025) / 2 is 102.5 and becomes 102, and
        // (846 - 705) / 2 is 70.5 and becomes 70.
        QCOMPARE(TForm1Test::scaling(*form)->area(), QRect(QPoint(102, 70), QSize(1025, 705)));
        QTest::keyClick(form->windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(TForm1Test::scaling(*form)->scale(), 0.75);
        QTest::keyClick(form->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(TForm1Test::scaling(*form)->scale(), 1.0);
        QTest::keyClick(form->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(TForm1Test::scaling(*form)->scale(), 1.2);  // up to the window: fills it again
        QVERIFY(!TForm1Test::scaling(*form)->limit());
        // Five presses are more than enough to reach the minimum from 1.2, so this also checks
        // that further presses do not go below it.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(form->windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(TForm1Test::scaling(*form)->scale(), FormScale::MinimumScale);
        QTest::keyClick(form->windowHandle(), Qt::Key_F11);
        QVERIFY(form->windowState() & Qt::WindowFullScreen);
        QTest::keyClick(form->windowHandle(), Qt::Key_F11);
        QVERIFY(!(form->windowState() & Qt::WindowFullScreen));
        // The slider keeps its keys.
        QCOMPARE(QApplication::focusWidget(), ui(*form).ScrollBar1);
    }

    // The window opens inside the screen's free area however large it was
    // made before.
    void opensInsideTheScreen()
    {
        TForm1 form;
        // At this size the scale would be about 2.54 (2600 / 1025), so the limit of 1.25 below
        // shows that the window was made smaller and the form followed.
        form.setGeometry(300, 500, 2600, 1900);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect avail = form.screen()->availableGeometry();
        // frameGeometry() includes the title bar and borders, so these have to fit on the screen
        // as well.
        QVERIFY2(avail.contains(form.frameGeometry()), qPrintable(QString("%1,%2 %3x%4").arg(form.frameGeometry().x())
                     .arg(form.frameGeometry().y()).arg(form.frameGeometry().width()).arg(form.frameGeometry().height())));
        // A scale below 1.25 means a window narrower than about 1281 pixels or lower than about
        // 881, so the test counts on a screen whose free area is that small.
        QVERIFY(TForm1Test::scaling(form)->scale() < 1.25);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because a class with Q_OBJECT defined in a .cpp file has its meta-object code compiled along
// with that file.
QTEST_MAIN(TestUnit1)
#include "tst_unit1.moc"
