// The colour profiles: the projector profile's texts are readable on what
// they are drawn on, on the window and on every page, as a user sees them;
// switching back gives the classic window pixel for pixel; the window menu
// switches the profile and the sound. Pictures of every page in both
// profiles are saved to shots/ beside the test, to look at.

#include "colours.h"
#include "form_access.h"
#include "observedlab.h"
#include "pagekit.h"
#include "shown_form.h"
#include "unit1.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <map>

namespace {

QColor mostFrequentColour(const QImage &img)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ++counts[img.pixel(x, y)];
    QRgb best = 0;
    int bestCount = -1;
    for (const auto &[rgb, n] : counts)
        if (n > bestCount) {
            best = rgb;
            bestCount = n;
        }
    return QColor(best);
}

QString textOf(QWidget *w)
{
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    return {};
}

struct Unreadable {
    QString what;
    double contrast;
};

// Every shown text of `top` inside the window: its colour against the colour
// most of its box shows in the window's picture.
QList<Unreadable> unreadableTexts(TForm1 &form, QWidget *top)
{
    const QImage shot = form.grab().toImage();
    QList<Unreadable> bad;
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (QWidget *w : widgets) {
        // A control that is off needs no contrast (WCAG 2.1, 1.4.3:
        // "inactive user interface components").
        if (!w->isVisibleTo(&form) || !w->isEnabled() || textOf(w).trimmed().isEmpty())
            continue;
        const QColor text = w->palette().color(w->foregroundRole());
        const QRect box(w->mapTo(&form, QPoint(0, 0)), w->size());
        const QColor background = mostFrequentColour(shot.copy(box.intersected(shot.rect())));
        const double c = kit::contrastRatio(text, background);
        if (c < 4.5)
            bad.append({w->objectName() + QLatin1String(" \"") + textOf(w).left(30) + QLatin1String("\" ")
                            + text.name() + QLatin1String(" on ") + background.name(),
                        c});
    }
    return bad;
}

} // namespace

class TestColours : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QDir().mkpath(QStringLiteral("shots"));
    }

    // Every text role on every background it is drawn on, the drawn ones of
    // the plots and the sketch too.
    void projectorRolesReachTheContrast_data()
    {
        QTest::addColumn<int>("text");
        QTest::addColumn<int>("background");
        int count = 0;
        const kit::TextOnBackground *pairs = TForm1Test::textRolePairs(&count);
        for (int i = 0; i < count; ++i)
            QTest::addRow("%s", pairs[i].where) << int(pairs[i].text) << int(pairs[i].background);
    }

    void projectorRolesReachTheContrast()
    {
        QFETCH(int, text);
        QFETCH(int, background);
        const double c = kit::contrastRatio(kit::colour(kit::Role(text), ColourProfile::Projector),
                                            kit::colour(kit::Role(background), ColourProfile::Projector));
        QVERIFY2(c >= 4.5, qPrintable(QString::number(c)));
    }

    void contrastRatioAsDefined_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::addRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
        QTest::addRow("the same colour") << QColor(64, 128, 128) << QColor(64, 128, 128) << 1.0;
        QTest::addRow("grey 118 on white, just enough") << QColor(118, 118, 118) << QColor(255, 255, 255) << 4.54;
        QTest::addRow("white on pure red") << QColor(255, 255, 255) << QColor(255, 0, 0) << 4.0;
    }

    void contrastRatioAsDefined()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QCOMPARE(std::round(kit::contrastRatio(a, b) * 100) / 100, ratio);
        QCOMPARE(kit::contrastRatio(b, a), kit::contrastRatio(a, b));
    }

    // What a user sees: every caption, value and page text of the window
    // with each page open, in the projector profile.
    void projectorTextsAreReadable_data()
    {
        QTest::addColumn<int>("page");  // -1: the window without a page
        QTest::addRow("window") << -1;
        QTest::addRow("Info") << int(PageId::Info);
        QTest::addRow("Daten") << int(PageId::Data);
        QTest::addRow("Messreihe") << int(PageId::Series);
        QTest::addRow("Auswertung") << int(PageId::Analysis);
    }

    void projectorTextsAreReadable()
    {
        QFETCH(int, page);
        for (const ColourProfile profile : {ColourProfile::Classic, ColourProfile::Projector}) {
            auto form = shownForm();
            QVERIFY(form);
            form->lab().setColourProfile(profile);
            QWidget *shown = form.get();
            if (page >= 0) {
                form->openPage(PageId(page));
                shown = form->findChildren<QWidget *>().last();
                for (const char *name : {"Image10", "Image11", "seriesPage", "analysisPage"})
                    if (auto *p = form->findChild<QWidget *>(QLatin1String(name)); p && p->isVisibleTo(form.get()))
                        shown = p;
            }
            const QString tag = QString::fromLatin1(QTest::currentDataTag());
            const bool projector = profile == ColourProfile::Projector;
            QVERIFY(form->grab().save(QStringLiteral("shots/%1%2.png").arg(tag, projector ? "-projector" : "")));
            if (!projector)
                continue;
            const QList<Unreadable> bad = unreadableTexts(*form, shown);
            for (const Unreadable &u : bad)
                qWarning("%s: %.2f", qPrintable(u.what), u.contrast);
            QVERIFY(bad.isEmpty());
        }
    }

    // Back to the classic colours: the window as it was, pixel for pixel.
    void switchingBackGivesTheClassicWindow()
    {
        auto form = shownForm();
        QVERIFY(form);
        const QImage classic = form->grab().toImage();
        form->lab().setColourProfile(ColourProfile::Projector);
        const QImage projected = form->grab().toImage();
        QVERIFY(projected != classic);
        // The path picture is the same in both.
        QWidget *picture = ui(*form).PaintBox1;
        const QRect paths(picture->mapTo(form.get(), QPoint(0, 0)), picture->size());
        QCOMPARE(projected.copy(paths), classic.copy(paths));
        form->lab().setColourProfile(ColourProfile::Classic);
        QCOMPARE(form->grab().toImage(), classic);
    }

    // A page open while the colours switch shows them as a page opened in
    // them does, and switching back gives it as it was: the page and its
    // painted parts follow the switch themselves.
    void openPageFollowsTheSwitch_data()
    {
        QTest::addColumn<int>("page");
        QTest::addRow("Info") << int(PageId::Info);
        QTest::addRow("Daten") << int(PageId::Data);
        QTest::addRow("Messreihe") << int(PageId::Series);
        QTest::addRow("Auswertung") << int(PageId::Analysis);
    }

    void openPageFollowsTheSwitch()
    {
        QFETCH(int, page);
        QImage openedInProjector;
        {
            auto form = shownForm();
            QVERIFY(form);
            form->lab().setColourProfile(ColourProfile::Projector);
            form->openPage(PageId(page));
            openedInProjector = form->grab().toImage();
        }
        auto form = shownForm();
        QVERIFY(form);
        form->lab().setColourProfile(ColourProfile::Classic);
        form->openPage(PageId(page));
        const QImage classic = form->grab().toImage();
        form->lab().setColourProfile(ColourProfile::Projector);
        QCOMPARE(form->grab().toImage(), openedInProjector);
        form->lab().setColourProfile(ColourProfile::Classic);
        QCOMPARE(form->grab().toImage(), classic);
    }

    // The window menu (a right click, or a finger held still) switches the
    // colours and the sound, and shows what is on.
    void windowMenuSwitches()
    {
        auto form = shownForm();
        QVERIFY(form);
        const auto menuEntry = [&](const QString &text) -> QAction * {
            QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(600, 450), form->mapToGlobal(QPoint(600, 450)));
            QApplication::sendEvent(form.get(), &right);
            QMenu *menu = form->findChild<QMenu *>(QStringLiteral("windowMenu"));
            if (!menu)
                return nullptr;
            for (QAction *a : menu->actions())
                if (a->text().startsWith(text)) {
                    menu->setObjectName(QString());  // the next menu is found, not this one
                    menu->close();
                    return a;
                }
            return nullptr;
        };
        QAction *colours = menuEntry(QStringLiteral("Projektorfarben"));
        QVERIFY(colours && colours->isCheckable() && !colours->isChecked());
        colours->trigger();
        QCOMPARE(form->lab().presentation().colours, ColourProfile::Projector);
        QVERIFY(menuEntry(QStringLiteral("Projektorfarben"))->isChecked());
        QCOMPARE(ui(*form).Panel2->color(), kit::colour(kit::Role::Panel, ColourProfile::Projector));

        QAction *sound = menuEntry(QStringLiteral("Ton"));
        QVERIFY(sound && !sound->isChecked());
        sound->trigger();
        QVERIFY(form->lab().presentation().sound);
        QVERIFY(menuEntry(QStringLiteral("Ton"))->isChecked());
        QCOMPARE(form->lab().presentation().colours, ColourProfile::Projector);
    }
};

QTEST_MAIN(TestColours)
#include "tst_colours.moc"
