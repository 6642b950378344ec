/*
 * Builds the data page and the info page on a panel of fixed size and checks their texts, the
 * placing of their widgets and their painted pixels. Helpers find a widget by its visible text or
 * accessible name and convert its box to page coordinates, which the position checks share. Tests
 * create the panel, then the lab, then the page: the page is the panel's child and is handed the
 * lab's address, so it has to be destroyed first. The last test changes the nuclide on the lab and
 * expects the info page's plot to follow.
 */
#include "experiment.h"
#include "form_access.h"
#include "nuclides.h"
#include "datapage.h"
#include "infopage.h"
#include "observedlab.h"
#include "spectrum.h"

#include <QLabel>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// The window's page panel: bold 13 px, which the pages must not inherit
// into text that was measured for their own fonts.
std::unique_ptr<QWidget> makePanel()
{
    auto panel = std::make_unique<QWidget>();
    panel->setFixedSize(1009, 689);
    QFont f(QStringLiteral("Liberation Sans"));
    // A size in pixels keeps text measurements independent of the screen's resolution setting.
    f.setPixelSize(13);
    f.setBold(true);
    panel->setFont(f);
    return panel;
}

// Gives the text as a reader sees it, so tests can search without knowing the markup. Labels not
// explicitly set to plain text go through the HTML parser, which also folds line breaks and runs
// of spaces into one space.
QString plainText(const QLabel *label)
{
    if (label->textFormat() == Qt::PlainText)
        return label->text();
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

// Matches the whole text, not a part of it, and searches nested widgets too. Callers check the
// size of the list to prove that a text appears exactly once.
QList<QLabel *> labelsWithText(const QWidget *page, const QString &text)
{
    QList<QLabel *> found;
    for (QLabel *l : page->findChildren<QLabel *>())
        if (plainText(l) == text)
            found << l;
    return found;
}

// Labels are skipped even if they carry the same accessible name. The first match wins, and the
// result is null when there is none, so callers check it before use.
QWidget *widgetNamed(const QWidget *page, const QString &accessibleName)
{
    for (QWidget *w : page->findChildren<QWidget *>())
        if (!qobject_cast<QLabel *>(w) && w->accessibleName() == accessibleName)
            return w;
    return nullptr;
}

// mapTo requires the page to be an ancestor of the widget. Unlike geometry(), which is relative to
// the direct parent, the result is comparable between widgets at different depths.
QRect rectInPage(const QWidget *w, const QWidget *page)
{
    return QRect(w->mapTo(page, QPoint(0, 0)), w->size());
}

// Where the one-pixel rim of the box differs from the pixel just outside it,
// or empty when the background runs on undisturbed all around.
QString inkOnEdge(const QImage &shot, const QRect &r)
{
    // Compares the rim pixel at x, y with its neighbour one step outwards, given by ox, oy. The
    // box must therefore lie at least one pixel inside the image, since pixel() has no valid value
    // beyond it.
    const auto differs = [&](int x, int y, int ox, int oy) {
        return shot.pixel(x, y) != shot.pixel(x + ox, y + oy)
            ? QStringLiteral(": ink at %1,%2").arg(x).arg(y)
            : QString();
    };
    // QRect's right() and bottom() are the last pixels inside the box, hence the inclusive loops.
    // A box at 10,20 of size 5 by 4 covers x 10 to 14 and y 20 to 23; row 20 is compared with row
    // 19, and row 23 with row 24.
    for (int x = r.left(); x <= r.right(); ++x)
        for (const QString &d : {differs(x, r.top(), 0, -1), differs(x, r.bottom(), 0, 1)})
            if (!d.isEmpty())
                return d;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (const QString &d : {differs(r.left(), y, -1, 0), differs(r.right(), y, 1, 0)})
            if (!d.isEmpty())
                return d;
    return {};
}

} // namespace

class TestPages : public QObject {
    Q_OBJECT

private slots:
    void dataRowsReadInOrder_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("halfLife");
        QTest::addColumn<QString>("parentMass");
        QTest::addColumn<QString>("daughterMass");
        QTest::addColumn<QString>("rowAbove");
        // The last column names a nuclide that must stand higher on the page. Each later row names
        // the one before it, so together the ten rows fix the order of the whole table; the empty
        // entry marks its head.
        QTest::addRow("tritium heads the table") << "H-3" << "12 Jahre 120 Tage" << "3,01550069 u" << "3,01493214 u" << "";
        QTest::addRow("carbon") << "C-14" << "5730 Jahre" << "13,99995052 u" << "13,99923393 u" << "H-3";
        QTest::addRow("phosphorus, seven decimals") << "P-32" << "14 Tage 6 Stunden" << "31,9656786 u" << "31,96329447 u" << "C-14";
        QTest::addRow("argon 42 before krypton") << "Ar-42" << "32 Jahre 328 Tage" << "41,95317127 u" << "41,95197975 u" << "P-32";
        QTest::addRow("krypton") << "Kr-85" << "10 Jahre 264 Tage" << "84,89277842 u" << "84,89149264 u" << "Ar-42";
        QTest::addRow("yttrium, decimal hours") << "Y-90" << "2 Tage 16,1 Stunden" << "89,88575723 u" << "89,88276118 u" << "Kr-85";
        QTest::addRow("argon 41 after yttrium") << "Ar-41" << "1 Stunde 49,7 Min." << "40,95462614 u" << "40,95140282 u" << "Y-90";
        QTest::addRow("iodine") << "I-131" << "8 Tage 36 Minuten" << "130,87705027 u" << "130,87545928 u" << "Ar-41";
        QTest::addRow("caesium") << "Cs-137" << "30 Jahre 29 Tage" << "136,87691822 u" << "136,87510716 u" << "I-131";
        QTest::addRow("lead closes the table") << "Pb-210" << "22 Jahre" << "209,93920497 u" << "209,93858822 u" << "Cs-137";
    }

    // Each row: the nuclide symbol and three cells on one line, left to
    // right, below the row before it.
    void dataRowsReadInOrder()
    {
        QFETCH(QString, id);
        QFETCH(QString, halfLife);
        QFETCH(QString, parentMass);
        QFETCH(QString, daughterMass);
        QFETCH(QString, rowAbove);
        const auto panel = makePanel();
        const ObservedLab lab{model::PulseEngine(1)};
        const pages::DataPage page(&lab, panel.get());

        const QWidget *symbol = widgetNamed(&page, id);
        QVERIFY2(symbol, qPrintable(id));
        // The box of the symbol defines the line on which the three cells must lie.
        const QRect band = rectInPage(symbol, &page);
        int lastX = band.right();
        for (const QString &text : {halfLife, parentMass, daughterMass}) {
            // Requiring exactly one match makes sure the position checked below belongs to this
            // cell and not to an equal text elsewhere.
            const QList<QLabel *> cells = labelsWithText(&page, text);
            QVERIFY2(cells.size() == 1, qPrintable(text));
            const QRect r = rectInPage(cells.first(), &page);
            // The cell's centre is tested rather than its whole box, so a cell may be taller than
            // the symbol.
            QVERIFY2(r.center().y() >= band.top() && r.center().y() <= band.bottom(), qPrintable(text));
            // Each cell must start beyond the right edge of the one before, which checks the
            // column order and rules out horizontal overlap at once.
            QVERIFY2(r.left() > lastX, qPrintable(text));
            lastX = r.right();
        }
        if (!rowAbove.isEmpty()) {
            const QWidget *above = widgetNamed(&page, rowAbove);
            QVERIFY(above);
            QVERIFY(rectInPage(above, &page).bottom() < band.top());
        }
    }

    void dataPageHeadingsAndConstants_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("title") << "Einige Daten der verwendeten Betastrahler:";
        QTest::addRow("first column") << "Präparat";
        QTest::addRow("second column") << "Halbwertszeit";
        QTest::addRow("third column") << "Kernmasse des Präparats";
        QTest::addRow("fourth column") << "Kernmasse des Tochteratoms";
        // The expected texts are written without markup, as plainText returns them: a raised
        // exponent reads 10−27, with a true minus sign instead of a hyphen.
        QTest::addRow("electron mass") << "Masse des Elektrons: me = 0,000548579909 u";
        QTest::addRow("atomic mass unit") << "1 u = 1,660539040·10−27 kg = 931,4940954 MeV/c2";
    }

    void dataPageHeadingsAndConstants()
    {
        QFETCH(QString, text);
        const auto panel = makePanel();
        const ObservedLab lab{model::PulseEngine(1)};
        const pages::DataPage page(&lab, panel.get());
        QCOMPARE(labelsWithText(&page, text).size(), 1);
    }

    void unitExponentIsRaised()
    {
        const auto panel = makePanel();
        const ObservedLab lab{model::PulseEngine(1)};
        const pages::DataPage page(&lab, panel.get());
        const QList<QLabel *> line =
            labelsWithText(&page, QStringLiteral("1 u = 1,660539040·10−27 kg = 931,4940954 MeV/c2"));
        QCOMPARE(line.size(), 1);
        // Once markup is removed, a raised exponent and a level one look the same, so the label's
        // raw text has to be searched as well.
        QVERIFY(line.first()->text().contains(QStringLiteral("10<sup>−27</sup>")));
    }

    void nothingClipped_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addRow("info page") << "info";
        QTest::addRow("data page") << "data";
    }

    // Every widget inside the page, every text and painting in its box, no
    // two neighbours on top of each other, and the corner the window keeps
    // for its credit line left free.
    void nothingClipped()
    {
        QFETCH(QString, page);
        const auto panel = makePanel();
        const ObservedLab lab{model::PulseEngine(1)};
        // Held through the base class so that both pages run the same checks. Declared after panel
        // and lab, it is destroyed before them; otherwise the panel would delete its child first
        // and the pointer would delete it again.
        std::unique_ptr<QWidget> w;
        if (page == QLatin1String("info"))
            w = std::make_unique<pages::InfoPage>(&lab, panel.get());
        else
            w = std::make_unique<pages::DataPage>(&lab, panel.get());
        const QRect pageRect = w->rect();

        const QList<QWidget *> all = w->findChildren<QWidget *>();
        // Without any children the loops below would pass without checking anything.
        QVERIFY(!all.isEmpty());
        for (const QWidget *c : all) {
            // Only identifies the widget in a failure message: its accessible name, else a label's
            // text, else nothing.
            const QString what = c->accessibleName().isEmpty()
                ? (qobject_cast<const QLabel *>(c) ? plainText(qobject_cast<const QLabel *>(c)) : QString())
                : c->accessibleName();
            QVERIFY2(pageRect.contains(rectInPage(c, w.get())), qPrintable(what));
            // Wrapped text has no single natural size, so it is asked how tall it gets at its
            // actual width. Other widgets must be at least as large as their size hint; one
            // without a hint reports -1 by -1 and passes.
            if (c->hasHeightForWidth()) {
                QVERIFY2(c->heightForWidth(c->width()) <= c->height(), qPrintable(what));
            } else {
                const QSize need = c->sizeHint();
                QVERIFY2(need.width() <= c->width() && need.height() <= c->height(), qPrintable(what));
            }
        }

        // Only direct children are compared, since a nested widget naturally lies on top of its
        // parent. Their geometry() is already in page coordinates, and starting j at i + 1 takes
        // each pair once.
        const QList<QWidget *> top = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < top.size(); ++i)
            for (int j = i + 1; j < top.size(); ++j)
                QVERIFY2(!top[i]->geometry().intersects(top[j]->geometry()),
                         qPrintable(top[i]->accessibleName() + " / " + top[j]->accessibleName()));

        // Painted parts (formulas, symbols, sketch, plot): their outermost
        // pixels show the same background as just outside, so no stroke or
        // glyph runs into the edge and gets cut off.
        const QImage shot = w->grab().toImage();
        for (const QWidget *c : all)
            if (!qobject_cast<const QLabel *>(c)) {
                // Widget coordinates serve directly as image pixels, which holds at a device pixel
                // ratio of 1.
                const QString cut = inkOnEdge(shot, rectInPage(c, w.get()));
                QVERIFY2(cut.isEmpty(), qPrintable(c->accessibleName() + cut));
            }

        // The window puts its credit line and the close button with its plate
        // over the info page (page placed at 22,0 in its panel).
        if (page == QLatin1String("info")) {
            // Both boxes are given in panel coordinates and shifted left by the page's offset of
            // 22: the credit line starts at 848 - 22 = 826 and the plate at 676 - 22 = 654. The
            // size 119 by 13 is also the limit in creditLineFitsItsLabel, so change them together.
            const QRect credit(848 - 22, 28, 119, 13);
            const QRect closePlate(676 - 22, 632, 177, 41);
            for (const QWidget *c : top) {
                QVERIFY2(!c->geometry().intersects(credit), qPrintable(c->accessibleName()));
                QVERIFY2(!c->geometry().intersects(closePlate), qPrintable(c->accessibleName()));
            }
        }
    }

    void creditLineFitsItsLabel()
    {
        QLabel label(pages::creditLine());
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(11);
        label.setFont(f);
        // An empty label would meet both size limits, so the text is checked first.
        QVERIFY(!label.text().isEmpty());
        QVERIFY(label.sizeHint().width() <= 119);
        QVERIFY(label.sizeHint().height() <= 13);
    }

    void plotFollowsChosenNuclide_data()
    {
        QTest::addColumn<QString>("id");
        // P-32 must not be listed here: the test starts on it and requires the picture to change.
        QTest::addRow("tritium, lowest energies") << "H-3";
        QTest::addRow("lead, smallest endpoint") << "Pb-210";
        QTest::addRow("argon 41") << "Ar-41";
        QTest::addRow("argon 42") << "Ar-42";
        QTest::addRow("yttrium, highest endpoint") << "Y-90";
    }

    // The page starts on P-32; choosing another nuclide on the lab changes
    // what the plot shows, without telling the page.
    void plotFollowsChosenNuclide()
    {
        QFETCH(QString, id);
        const auto panel = makePanel();
        ObservedLab lab{model::PulseEngine(1)};
        QVERIFY(lab.chooseNuclide("P-32"));
        // Bound before the nuclide changes but read afterwards for the axis limits, so it has to
        // refer to the lab's live state and not to a copy.
        const lab::ExperimentState &state = lab.state();
        pages::InfoPage page(&lab, panel.get());
        // Stops the test on a null pointer before the next line reads the id.
        QVERIFY(TForm1Test::plottedNuclide(page));
        QCOMPARE(TForm1Test::plottedNuclide(page)->id, "P-32");
        const QImage before = page.grab().toImage();

        QVERIFY(lab.chooseNuclide(id.toStdString()));
        QVERIFY(TForm1Test::plottedNuclide(page));
        QCOMPARE(QString::fromUtf8(TForm1Test::plottedNuclide(page)->id), id);
        // The energy axis ends at or just beyond the endpoint.
        QVERIFY(TForm1Test::energyAxisMaximum(page) >= state.loaded.EMax);
        // The upper limit catches an axis left over from the previous nuclide: for Pb-210 it must
        // end between 0.017 and 0.0255, far below the 1.71 that P-32 needs.
        QVERIFY(TForm1Test::energyAxisMaximum(page) <= 1.5 * state.loaded.EMax);
        // The picture is only required to differ from the earlier one; it is not compared with a
        // stored image.
        QVERIFY(page.grab().toImage() != before);
    }
};

// Widgets, fonts and grab() need a QApplication, which this macro creates.
QTEST_MAIN(TestPages)
#include "tst_pages.moc"
