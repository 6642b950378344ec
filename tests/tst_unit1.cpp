// The main window: its definition, start-up, the field slider.
#include "unit1.h"
#include "unit1_controls.h"
#include "slider_drag.h"

#include <QtTest>

#include <memory>
#include <set>

using picture::Black;

namespace {

const QColor TubeGrey(216, 216, 216);
const QColor TubeYellow(255, 255, 150);

std::unique_ptr<TForm1> shownForm()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

} // namespace

class TestUnit1 : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void definitionIsConsistent()
    {
        TForm1 form;
        std::set<QString> names;
        for (const ControlRow &row : TForm1Definition()) {
            const QString name = QString::fromUtf8(row.objectName);
            QVERIFY2(names.insert(name).second, qPrintable("duplicate " + name));
            auto *w = form.findChild<QWidget *>(name);
            QVERIFY2(w, qPrintable(name));
            QWidget *parent = row.parent ? static_cast<QWidget *>(form.*row.parent) : &form;
            QCOMPARE(w->parentWidget(), parent);
            // Labels size themselves to their text; all else keeps its place.
            if (qobject_cast<Label *>(w)) {
                QCOMPARE(w->pos(), row.place.topLeft());
                QVERIFY(w->width() >= row.place.width());
                QCOMPARE(w->height(), row.place.height());
            } else if (w != form.ProgressBar1) {
                QCOMPARE(w->geometry(), row.place);
            }
            if (row.parent)
                QVERIFY2(parent->rect().contains(w->geometry()), qPrintable(name + " outside its parent"));
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(name + " has no accessible name"));
        }
        for (const char *n : TForm1TabOrder())
            QVERIFY2(form.findChild<QWidget *>(QString::fromUtf8(n)), n);
    }

    // Every caption fits its control in the window's font.
    void captionsFitTheirControls()
    {
        TForm1 form;
        for (const ControlRow &row : TForm1Definition()) {
            if (!row.caption || !*row.caption)
                continue;
            auto *w = form.findChild<QWidget *>(QString::fromUtf8(row.objectName));
            const QString caption = QString::fromUtf8(row.caption);
            const int text = w->fontMetrics().horizontalAdvance(caption);
            int room = w->width();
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
        QTest::addRow("series") << "Button8" << "Messreihe";
        QTest::addRow("close info") << "Button5" << "Schließen";
        QTest::addRow("close data") << "Button6" << "schließen";
        QTest::addRow("caesium") << "RadioButton12" << "Cäsium (Cs-137)";
        QTest::addRow("20 s") << "RadioButton4" << "20s";
    }

    void captionsAndTexts()
    {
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
        auto form = shownForm();
        QVERIFY(form);
        QVERIFY(form->activated());
        QCOMPARE(form->Edit1->text(), QStringLiteral("0,0020"));
        QCOMPARE(form->Edit4->text(), QStringLiteral("0"));
        QCOMPARE(form->Edit6->text(), QStringLiteral("0"));
        QCOMPARE(form->Shape1->brushColor(), TubeGrey);
        QCOMPARE(form->Shape4->brushColor(), TubeGrey);
        QCOMPARE(form->Shape4->penColor(), TubeGrey);
        QVERIFY(!form->Lab.state().field.DetectorHit);
        for (Image *img : {form->Image2, form->Image3, form->Image4, form->Image5, form->Image6, form->Image7,
                           form->Image8, form->Image9, form->Image12, form->Image13})
            QCOMPARE(img->isVisible(), img == form->Image3);
        QVERIFY(!form->Edit2->isVisible());
        QVERIFY(!form->Edit3->isVisible());
        QVERIFY(!form->Panel5->isVisible());
        QVERIFY(!form->Panel6->isVisible());
        QVERIFY(!form->Timer1->isActive());
        QCOMPARE(form->Timer1->interval(), 100);
        QCOMPARE(QApplication::focusWidget(), form->ScrollBar1);
        QCOMPARE(form->Lab.state().measurement.MeasuringTicks, 100);
        QCOMPARE(form->ProgressBar1->maximum(), 100);
        QCOMPARE(form->ProgressBar1->width(), 150);
        QCOMPARE(form->ScrollBar1->value(), 20);
        QVERIFY(form->RadioButton7->isChecked());
        QVERIFY(form->RadioButton2->isChecked());
    }

    void fluxDensityFollowsTheLocale()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TForm1 form;
        QCOMPARE(form.Edit1->text(), QStringLiteral("0.0020"));
    }

    void activationRunsOnceAndKeepsThePicture()
    {
        auto form = shownForm();
        QVERIFY(form);
        const picture::Raster before = form->TrackBitmap;
        // Leaving for another window and coming back only repaints.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // The picture belongs to the experiment; the test marks it to see
        // whether anything draws.
        auto &picture = const_cast<picture::Raster &>(form->TrackBitmap);
        picture.setPixel(300, 300, Black);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(form->TrackBitmap.pixel(300, 300), Black);
        picture.setPixel(300, 300, before.pixel(300, 300));
        QVERIFY(form->TrackBitmap == before);
    }

    void sliderRedrawsAndLightsTheTube()
    {
        TForm1 form;
        form.ScrollBar1->setValue(1000);
        QCOMPARE(form.Edit1->text(), QStringLiteral("0,1000"));
        QVERIFY(form.Lab.state().field.DetectorHit);
        QCOMPARE(form.Shape1->brushColor(), TubeYellow);
        QCOMPARE(form.Shape4->brushColor(), TubeYellow);
        QCOMPARE(form.Shape4->penColor(), TubeYellow);
        QCOMPARE(form.Shape1->penColor(), QColor(Qt::black));
        QCOMPARE(form.TrackBitmap.pixel(499, 140), Black);  // the dashed arc

        form.ScrollBar1->setValue(3000);
        QCOMPARE(form.Edit1->text(), QStringLiteral("0,3000"));
        QVERIFY(!form.Lab.state().field.DetectorHit);
        QCOMPARE(form.Shape1->brushColor(), TubeGrey);
        QCOMPARE(form.TrackBitmap.pixel(499, 140), picture::White);
        QCOMPARE(form.Lab.state().field.FluxDensity, 0.3);
    }

    void settingTheSamePositionRunsNothing()
    {
        TForm1 form;
        const_cast<picture::Raster &>(form.TrackBitmap).setPixel(400, 400, Black);  // a mark to see a redraw
        form.ScrollBar1->setValue(20);
        QCOMPARE(form.TrackBitmap.pixel(400, 400), Black);
        form.ScrollBar1->setValue(21);
        QVERIFY(form.TrackBitmap.pixel(400, 400) != Black);
    }

    void sliderKeys_data()
    {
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
        form->ScrollBar1->setValue(start);
        QCOMPARE(QApplication::focusWidget(), form->ScrollBar1);
        QTest::keyClick(form->windowHandle(), Qt::Key(key));  // through the focus
        QTEST(form->ScrollBar1->value(), "expected");
        QCOMPARE(form->Edit1->text(), QLocale().toString(form->ScrollBar1->value() / 10000.0, 'f', 4));
    }

    // Dragging the thumb runs the change handler at every new position.
    void draggingRedrawsAtEachPosition()
    {
        auto form = shownForm();
        QVERIFY(form);
        ScrollBar *bar = form->ScrollBar1;
        QVERIFY(bar->partRect(QStyle::SC_ScrollBarSlider).isValid());

        QList<int> positions;
        QStringList shown;
        connect(bar, &QScrollBar::valueChanged, this, [&](int v) {
            positions.append(v);
            shown.append(form->Edit1->text());
        });
        dragThumb(bar, 40, 3);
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
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("panel");
        QTest::addRow("Info, then Schließen") << "Button2" << "Button5" << "Panel5";
        QTest::addRow("Daten, then schließen") << "Button4" << "Button6" << "Panel6";
        QTest::addRow("Messreihe, then schließen") << "Button8" << "Button9" << "Panel7";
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
        form->Timer1->setInterval(24 * 3600 * 1000);
        form->ScrollBar1->setValue(1000);
        form->setFocus();  // where closing a page leaves it
        const QImage before = form->grab().toImage();
        form->Button1->click();
        for (int i = 0; i < 10; ++i)
            form->Timer1Timer();

        QTest::mouseClick(form->findChild<Button *>(open), Qt::LeftButton);
        QVERIFY(page->isVisible());
        QCOMPARE(page->geometry(), QRect(8, 8, 1009, 689));
        for (QWidget *covered : {static_cast<QWidget *>(form->Button1), static_cast<QWidget *>(form->Button2),
                                 static_cast<QWidget *>(form->Button3), static_cast<QWidget *>(form->ScrollBar1),
                                 static_cast<QWidget *>(form->RadioButton5)}) {
            const QPoint centre = covered->mapTo(form.get(), covered->rect().center());
            QWidget *top = form->childAt(centre);
            QVERIFY2(top && (top == page || page->isAncestorOf(top)), qPrintable(covered->objectName()));
            QVERIFY(covered->isEnabled());
        }
        QCOMPARE(form->childAt(closeButton->mapTo(form.get(), closeButton->rect().center())), closeButton);
        // Still counting behind the page.
        for (int i = 0; i < 10; ++i)
            form->Timer1Timer();
        QCOMPARE(form->Lab.state().measurement.TickCount, 20);
        QVERIFY(form->Timer1->isActive());

        QTest::mouseClick(closeButton, Qt::LeftButton);
        QVERIFY(!page->isVisible());
        QCOMPARE(QApplication::focusWidget(), form.get());
        QCOMPARE(form->Lab.state().measurement.TickCount, 20);
        form->Button7->click();
        form->setFocus();
        form->Edit4->setText(QStringLiteral("0"));
        form->Edit6->setText(QStringLiteral("0"));
        form->ProgressBar1->setValue(0);
        QCOMPARE(form->grab().toImage(), before);
    }

    void endClosesTheWindowDuringAMeasurement()
    {
        auto form = shownForm();
        QVERIFY(form);
        form->Button1->click();
        form->Timer1Timer();
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        QVERIFY(!form->isVisible());
    }

    void measuringTimeOptions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("maximum");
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
            form.RadioButton2->setChecked(false);  // start elsewhere so the click checks
        form.findChild<RadioButton *>(button)->click();
        QCOMPARE(form.ProgressBar1->width(), width);
        QCOMPARE(form.ProgressBar1->x(), 11);
        QCOMPARE(form.ProgressBar1->maximum(), maximum);
        QCOMPARE(form.Lab.state().measurement.MeasuringTicks, maximum);
        QVERIFY(!form.Timer1->isActive());
    }

    void tabReachesOnlyCheckedRadioButtons()
    {
        auto form = shownForm();
        QVERIFY(form);
        QList<QWidget *> visited;
        form->Edit4->setFocus();
        for (int i = 0; i < 13; ++i) {
            visited.append(QApplication::focusWidget());
            QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        }
        const QList<QWidget *> expected = {form->Edit4, form->Button1, form->RadioButton2, form->Edit6,
                                           form->Button7, form->Edit1, form->ScrollBar1, form->RadioButton7,
                                           form->Button2, form->Button3, form->Button4, form->Button8,
                                           form->Edit4};
        QCOMPARE(visited, expected);
    }

    // The grabbed window at a few places of the layout.
    void lookOfTheWindow_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("colour");
        QTest::addRow("window background") << QPoint(1100, 300) << QColor(92, 92, 92);
        QTest::addRow("dark working area") << QPoint(600, 450) << QColor(65, 65, 65);
        QTest::addRow("working area frame") << QPoint(600, 8) << QColor(255, 255, 255);
        QTest::addRow("counter panel") << QPoint(990, 60) << QColor(64, 128, 128);
        QTest::addRow("counter panel frame") << QPoint(800, 32) << QColor(255, 255, 0);
        QTest::addRow("measuring-time box") << QPoint(940, 190) << QColor(50, 99, 99);
        QTest::addRow("field label band") << QPoint(692, 254) << QColor(46, 92, 92);
        QTest::addRow("tube body") << QPoint(560, 140) << TubeGrey;
        QTest::addRow("tube body pen") << QPoint(560, 129) << QColor(0, 0, 0);
        QTest::addRow("source holder") << QPoint(150, 600) << QColor(255, 0, 0);
        QTest::addRow("collimator block") << QPoint(135, 520) << QColor(0, 0, 0);
        QTest::addRow("line to the field panel") << QPoint(600, 275) << QColor(255, 255, 0);
        QTest::addRow("field region at the detector") << QPoint(504, 146) << QColor(255, 255, 255);
        QTest::addRow("field region top right") << QPoint(500, 20) << QColor(255, 255, 255);
        QTest::addRow("label picture") << QPoint(131, 545) << QColor(255, 0, 0);
        QTest::addRow("progress bar background") << QPoint(680 + 80, 32 + 88 + 64) << QColor(192, 192, 192);
    }

    void lookOfTheWindow()
    {
        QFETCH(QPoint, point);
        QFETCH(QColor, colour);
        TForm1 form;
        form.resize(1220, 760);
        const QImage shot = form.grab().toImage();
        QCOMPARE(shot.pixelColor(point), colour);
    }

    void picturesAreDrawn()
    {
        TForm1 form;
        const QImage field = form.Image1->picture();
        QCOMPARE(field.size(), QSize(500, 500));
        // Everything outside the caption box is pure white; inside, something is drawn.
        bool drawnInside = false;
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 500; ++x) {
                const bool white = field.pixel(x, y) == qRgb(255, 255, 255);
                const bool inBox = x >= 7 && x <= 105 && y >= 36 && y <= 83;
                if (!inBox)
                    QVERIFY2(white, qPrintable(QString("%1,%2").arg(x).arg(y)));
                drawnInside |= inBox && !white;
            }
        QVERIFY(drawnInside);
        for (Image *img : {form.Image2, form.Image3, form.Image13}) {
            const QImage label = img->picture();
            QCOMPARE(label.size(), QSize(37, 40));
            QCOMPARE(label.pixel(0, 0), qRgb(255, 0, 0));
            int white = 0;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 37; ++x)
                    white += label.pixel(x, y) == qRgb(255, 255, 255);
            QVERIFY(white > 20);
        }
    }
};

QTEST_MAIN(TestUnit1)
#include "tst_unit1.moc"
