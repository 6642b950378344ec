// The teacher's lesson page: every choice gives a link that starts the
// program in exactly that state; the page reads back the lesson the program
// runs; the QR code the program draws reads back as the link with an
// independent decoder (zbarimg); the saved PNG, SVG and handout are what a
// projector, a printer and a phone need.

#include "form_access.h"
#include "language.h"
#include "lessonpage.h"
#include "lessonsettings.h"
#include "nuclides.h"
#include "observedlab.h"
#include "qrcode.h"
#include "sessionfile.h"
#include "unit1.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <QXmlStreamReader>

#include <QtTest>

#include <set>

namespace {

// What a teacher chooses on the page, as the test sets it.
struct Choice {
    QString language;   // "" for the device's
    int sampleKind = 0; // lesson::SampleChoice
    QString nuclide = QStringLiteral("P-32");
    // These defaults stand for a program started without any lesson. The row "as the program
    // starts" sends them through a link unchanged, so they must agree with what a window has of
    // its own accord.
    int position = 20;
    int timeOption = 1;
    QString page;  // "" for none
    QString colours = QStringLiteral("classic");
    bool sound = false;
    QString apparatus = QStringLiteral("ideal");
    QString seed;
    // Ids in the order of the LockIds table. The tests compare this list with locksOf() as a
    // QStringList, where order counts, so the same ids in another order would fail.
    QStringList locks;
    // As for the locks, in the order of HiddenPartIds.
    QStringList hidden;
    QString check = QStringLiteral("2");  // the self-check's tries
    // The link is expected to be exactly this text, a question mark and the query.
    QString address = QStringLiteral("https://schule.example/beta/");
};

// Finds a control by its object name at any depth below the page. The result is never null, so
// callers use it without a check.
template<typename W>
W *child(QWidget &page, const QString &name)
{
    W *w = page.findChild<W *>(name);
    // QFAIL cannot be used here, because it expands to a plain return and this function returns a
    // value. qFatal ends the whole test program, which also keeps a renamed control from showing
    // up as a crash further on.
    if (!w)
        qFatal("no %s on the lesson page", qPrintable(name));
    return w;
}

// Chooses an entry by its data and not by its text, so the choice works in whatever language the
// page is shown.
void pick(QComboBox *box, const QVariant &data)
{
    const int index = box->findData(data);
    // A failed check leaves only this function. The test is marked as failed, but choose() carries
    // on with the box unchanged, so the first message is the one to read.
    QVERIFY2(index >= 0, qPrintable(data.toString()));
    box->setCurrentIndex(index);
}

// Sets the page's controls as a teacher would.
void choose(lesson::LessonPage &page, const Choice &c)
{
    auto *address = child<QLineEdit>(page, QStringLiteral("lessonAddress"));
    // Typed keys are inserted into the text already there, so the field is emptied first.
    address->clear();
    QTest::keyClicks(address, c.address);
    pick(child<QComboBox>(page, QStringLiteral("lessonLanguage")), c.language);
    // Chosen by index, unlike the other boxes: the entries must stand in the order of the values
    // of lesson::SampleChoice.
    child<QComboBox>(page, QStringLiteral("lessonSampleKind"))->setCurrentIndex(c.sampleKind);
    // Set for each kind of sample. For a drawn sample the page picks the nuclide itself, and the
    // tests then do not expect this one.
    pick(child<QComboBox>(page, QStringLiteral("lessonNuclide")), c.nuclide);
    // A spin box silently clamps a value outside its range. Such a position would be noticed only
    // when the pupil's field is compared with the choice.
    child<QSpinBox>(page, QStringLiteral("lessonPosition"))->setValue(c.position);
    pick(child<QComboBox>(page, QStringLiteral("lessonTime")), c.timeOption);
    pick(child<QComboBox>(page, QStringLiteral("lessonStartPage")), c.page);
    pick(child<QComboBox>(page, QStringLiteral("lessonColours")), c.colours);
    child<QCheckBox>(page, QStringLiteral("lessonSound"))->setChecked(c.sound);
    pick(child<QComboBox>(page, QStringLiteral("lessonApparatus")), c.apparatus);
    child<QLineEdit>(page, QStringLiteral("lessonSeed"))->setText(c.seed);
    // Each box is set both ways, checked or unchecked, so nothing from an earlier choice stays
    // behind. The object name is the prefix plus the id, for example lock_field.
    for (const LockId &id : LockIds)
        child<QCheckBox>(page, QStringLiteral("lock_") + QLatin1String(id.id))
            ->setChecked(c.locks.contains(QLatin1String(id.id)));
    for (const HiddenPartId &id : HiddenPartIds)
        child<QCheckBox>(page, QStringLiteral("hide_") + QLatin1String(id.id))
            ->setChecked(c.hidden.contains(QLatin1String(id.id)));
    pick(child<QComboBox>(page, QStringLiteral("lessonCheck")), c.check);
}

// The macro comes from the build and must be a string literal, since QStringLiteral accepts
// nothing else.
QString zbarimg()
{
    return QStringLiteral(BETA_ZBARIMG);
}

// Runs a program to its end and returns what it printed. On failure the result is a text starting
// with "FAILED: " followed by the error output, so that the caller's comparison fails and its
// message shows the reason.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // The order matters: the exit code means something only after a normal exit, and that is known
    // only once the process has finished. A program that cannot be started, or that runs longer
    // than 60 seconds, also ends up here.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The query stays percent-encoded, as it stands in the address. Decoded here, an escaped & inside
// a value would look like the start of another parameter.
QString pageQuery(const QString &link)
{
    return QUrl(link).query(QUrl::FullyEncoded);
}

// Every lock id the lab and the presentation hold.
QStringList locksOf(const ObservedLab &lab)
{
    // Locks are held in two places, some by the lab's state and some by the presentation. Both are
    // put together so that one loop over LockIds can ask for each of them.
    const LessonLocks locks{lab.state().locks, lab.presentation().locks};
    QStringList ids;
    // The ids come out in table order, whatever order the link named them in.
    for (const LockId &id : LockIds)
        if (isLocked(locks, id))
            ids << QLatin1String(id.id);
    return ids;
}

QStringList hiddenOf(const ObservedLab &lab)
{
    QStringList ids;
    // Each table entry holds a pointer to its own member of the hidden parts, so a part added to
    // the table is covered here without a change.
    for (const HiddenPartId &id : HiddenPartIds)
        if (lab.presentation().hidden.*id.part)
            ids << QLatin1String(id.id);
    return ids;
}

// A choice that differs from the defaults everywhere except in the self-check's tries and the
// address. It gives a long link, and a parameter lost on the way shows up as a default value.
Choice everything()
{
    Choice c;
    c.language = QStringLiteral("uk");
    c.sampleKind = int(lesson::SampleChoice::Unknown);
    c.nuclide = QStringLiteral("Kr-85");
    c.position = 1234;
    c.timeOption = 3;
    c.page = QStringLiteral("messreihe");
    c.colours = QStringLiteral("projector");
    c.sound = true;
    c.apparatus = QStringLiteral("real");
    // 32 characters, which lengthens the link and with it the data the QR code has to hold.
    c.seed = QStringLiteral("physik-7b-2026-montag-dritte-std");
    // Kept in the order of LockIds, because locksOf() returns that order and the lists are
    // compared as they stand. The hidden parts below follow HiddenPartIds in the same way.
    c.locks = QStringList{"nuclide", "field", "time", "apparatus", "lang", "colors"};
    c.hidden = QStringList{"curve", "spectrum", "daten", "scan", "background"};
    return c;
}

} // namespace

// Lets QtTest carry a Choice in a data table and hand it out through QFETCH. The macro specialises
// a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Choice)

class TestLessonPage : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The name the next save goes to. Tests set it just before saving, and its suffix selects the
    // format: code.png gives a picture and code.svg gives XML.
    QString saveTo_;

    // A window whose file dialogs answer with saveTo_.
    std::unique_ptr<TForm1> window()
    {
        auto form = std::make_unique<TForm1>();
        // The function captures this and reads saveTo_ when the dialog is asked for, not when the
        // window is made. One window can therefore save to several files in turn.
        TForm1Test::dialogs(*form).saveFileName = [this](const QString &, const QString &, const QStringList &) {
            return saveTo_;
        };
        // A message nobody expects fails the test with its text instead of waiting for a click.
        // QFAIL returns only from this function, so the test body still runs on.
        TForm1Test::dialogs(*form).problem = [](const QString &, const QString &text) { QFAIL(qPrintable(text)); };
        return form;
    }

private slots:
    void initTestCase()
    {
        // Sends the standard locations to test directories, so that a run does not touch the
        // user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir_.isValid());
    }
    // QtTest calls this after each data row too. A language installed by one row would otherwise
    // still be in force when the next row builds its window.
    void cleanup() { TForm1Test::uninstallLanguage(); }

    void linkStartsThatLesson_data()
    {
        QTest::addColumn<Choice>("choice");
        QTest::addRow("as the program starts") << Choice{};
        // One variable serves all rows. Assigning {} puts the defaults back, so that a row differs
        // from them only in what it names.
        Choice c;
        c.nuclide = QStringLiteral("Cs-137");
        QTest::addRow("a named nuclide") << c;
        c = {};
        c.sampleKind = int(lesson::SampleChoice::Unknown);
        c.nuclide = QStringLiteral("Y-90");
        QTest::addRow("the unknown sample, chosen") << c;
        c = {};
        // The nuclide stays at its default here and is not compared: the test asks the page which
        // one it drew.
        c.sampleKind = int(lesson::SampleChoice::Drawn);
        QTest::addRow("the unknown sample, drawn") << c;
        c = {};
        c.position = 3200;
        QTest::addRow("the field at its end") << c;
        // Only the position changes from the row before, whose other values were still the
        // defaults.
        c.position = 1;
        QTest::addRow("the field at its start") << c;
        // Option 1 is left out because it is the default and runs in the first row.
        for (int option : {0, 2, 3}) {
            c = {};
            c.timeOption = option;
            QTest::addRow("measuring time %d", option) << c;
        }
        for (const char *page : {"info", "daten", "messreihe", "auswertung"}) {
            c = {};
            c.page = QLatin1String(page);
            QTest::addRow("page %s", page) << c;
        }
        c = {};
        c.language = QStringLiteral("ar");
        QTest::addRow("Arabic") << c;
        // Naming German is a case of its own: an empty language means the device's, which may or
        // may not be German.
        c.language = QStringLiteral("de");
        QTest::addRow("German, asked for") << c;
        c = {};
        c.colours = QStringLiteral("projector");
        QTest::addRow("projector colours") << c;
        c = {};
        c.sound = true;
        QTest::addRow("sound on") << c;
        c = {};
        c.apparatus = QStringLiteral("real");
        QTest::addRow("real apparatus") << c;
        c = {};
        c.seed = QStringLiteral("physik-7b");
        QTest::addRow("class seed") << c;
        // One row for each entry of the table, so a lock that gets lost is named in the output and
        // a new lock is tested as soon as it is in LockIds.
        for (const LockId &id : LockIds) {
            c = {};
            c.locks = QStringList{QLatin1String(id.id)};
            QTest::addRow("lock %s", id.id) << c;
        }
        for (const HiddenPartId &id : HiddenPartIds) {
            c = {};
            c.hidden = QStringList{QLatin1String(id.id)};
            QTest::addRow("hide %s", id.id) << c;
        }
        // Two tries are the default, which the other rows cover.
        for (const char *tries : {"off", "1", "any"}) {
            c = {};
            c.sampleKind = int(lesson::SampleChoice::Unknown);
            c.check = QLatin1String(tries);
            QTest::addRow("self-check %s", tries) << c;
        }
        QTest::addRow("everything at once") << everything();
    }
    // The page's link, read as the program reads its address, starts a new
    // program in exactly the lesson chosen.
    void linkStartsThatLesson()
    {
        QFETCH(Choice, choice);
        // The teacher's window stays alive to the end, because the page is asked again below for
        // the nuclide it drew.
        std::unique_ptr<TForm1> teacher = window();
        lesson::LessonPage *page = teacher->lessonPage();
        choose(*page, choice);
        QVERIFY2(page->link().startsWith(choice.address + QLatin1Char('?')), qPrintable(page->link()));

        const LessonLink link = readLessonQuery(pageQuery(page->link()));
        // Nothing may be ignored: a parameter the page writes under a name or value the reader
        // does not know would otherwise be dropped without notice.
        QCOMPARE(link.ignored, QStringList{});
        // The pupil's program starts afresh. Any language still installed goes first, then the
        // link's language is installed before the window is built. A link without a language falls
        // back to the device's.
        TForm1Test::uninstallLanguage();
        QVERIFY(installLanguage(isProgramLanguage(link.settings.language) ? link.settings.language
                                                                          : ownLanguage()));
        TForm1 pupil;
        pupil.startLesson(link.settings);
        const ObservedLab &lab = pupil.lab();

        // A chosen unknown sample and a drawn one both hide the nuclide from the pupil. Only the
        // shown sample does not.
        const bool unknown = choice.sampleKind != int(lesson::SampleChoice::Shown);
        QCOMPARE(lab.state().options.hidden, unknown);
        // A drawn nuclide cannot be known in advance, so the pupil's is compared with the one the
        // page holds for its link. value() throws if the page holds none.
        if (choice.sampleKind == int(lesson::SampleChoice::Drawn))
            QCOMPARE(QString::fromLatin1(lab.state().nuclide->id),
                     QString::fromStdString(page->lesson().hiddenNuclide.value()));
        else
            QCOMPARE(QString::fromLatin1(lab.state().nuclide->id), choice.nuclide);
        QCOMPARE(lab.state().field.position, choice.position);
        QCOMPARE(lab.state().measurement.timeOption, choice.timeOption);
        // The page is optional in the presentation. No page becomes an empty string, which is how
        // Choice writes it.
        const auto shownPage = lab.presentation().page;
        QCOMPARE(shownPage ? pageIdText(*shownPage) : QString(), choice.page);
        QCOMPARE(colourProfileId(lab.presentation().colours), choice.colours);
        QCOMPARE(lab.presentation().sound, choice.sound);
        QCOMPARE(apparatusId(lab.state().apparatus.kind), choice.apparatus);
        QCOMPARE(QString::fromStdString(lab.state().classSeed), choice.seed);
        QCOMPARE(locksOf(lab), choice.locks);
        QCOMPARE(hiddenOf(lab), choice.hidden);
        QCOMPARE(checkTriesId(lab.state().check.tries), choice.check);
        QCOMPARE(lab.presentation().language, choice.language.isEmpty() ? ownLanguage() : choice.language);
    }

    // The window menu (right click, or a finger held still) opens the page,
    // showing the lesson the program runs.
    void theWindowMenuOpensIt()
    {
        std::unique_ptr<TForm1> form = window();
        form->startLesson(readLessonQuery(QStringLiteral("nuclide=Cs-137&position=800&lock=field")).settings);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(600, 450), form->mapToGlobal(QPoint(600, 450)));
        // sendEvent returns only after the handler has returned. The menu therefore has to open
        // without blocking, or the test would hang here.
        QApplication::sendEvent(form.get(), &right);
        QMenu *menu = form->findChild<QMenu *>(QStringLiteral("windowMenu"));
        QVERIFY(menu);
        QAction *entry = menu->findChild<QAction *>(QStringLiteral("lessonPageAction"));
        QVERIFY(entry);
        // The entry is the last one in the menu.
        QCOMPARE(entry, menu->actions().constLast());
        entry->trigger();
        menu->close();
        auto *page = form->findChild<lesson::LessonPage *>(QStringLiteral("lessonPage"));
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        // This and the next checks compare with values that differ from a fresh start, so a page
        // showing mere defaults would fail.
        QCOMPARE(page->lesson().nuclide, std::optional<std::string>("Cs-137"));
        QCOMPARE(page->lesson().position, std::optional(800));
        QVERIFY(child<QCheckBox>(*page, QStringLiteral("lock_field"))->isChecked());
        QVERIFY(!child<QCheckBox>(*page, QStringLiteral("lock_nuclide"))->isChecked());
        // Its key, as the entry names it, opens it too.
        QVERIFY(entry->text().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L).toString(QKeySequence::NativeText)));
        // The page is used again below, so closing it must only hide it and not delete it.
        page->close();
        QTRY_VERIFY(!page->isVisible());
        // The shortcut belongs to the main window, which has to be active again after the page has
        // closed.
        form->activateWindow();
        QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(page->isVisible());
    }

    void readsBackTheLessonRunning_data()
    {
        QTest::addColumn<QString>("query");
        // With no parameters the loop over the query does nothing, and only the three comparisons
        // after it count.
        QTest::addRow("nothing") << "";
        QTest::addRow("nuclide and field") << "nuclide=Kr-85&position=1200&time=5";
        QTest::addRow("unknown sample") << "task=" + taskCode("C-14") + "&page=auswertung";
        QTest::addRow("shown and heard") << "colors=projector&sound=on&apparatus=real&lang=pl";
        QTest::addRow("seed, locks, hidden") << "seed=Klasse-9&lock=nuclide,lang,colors&hide=curve,daten";
    }
    // Opened after a lesson started, the page shows that lesson: its link
    // holds every value the starting link held.
    void readsBackTheLessonRunning()
    {
        QFETCH(QString, query);
        const LessonLink started = readLessonQuery(query);
        QCOMPARE(started.ignored, QStringList{});
        // Installed before the window is built, in the same order as when a lesson starts from a
        // link.
        if (!started.settings.language.isEmpty())
            QVERIFY(installLanguage(started.settings.language));
        std::unique_ptr<TForm1> form = window();
        form->startLesson(started.settings);
        form->showLessonPage();
        lesson::LessonPage *page = form->lessonPage();
        QTRY_VERIFY(page->isVisible());
        const QUrlQuery shown(pageQuery(page->link()));
        // Goes through the parameters of the starting link, so the page's link may hold more than
        // these without failing.
        for (const auto &[key, value] : QUrlQuery(query).queryItems(QUrl::FullyDecoded)) {
            // Task codes are compared by the nuclide they decode to and not by their text.
            if (key == QLatin1String("task"))
                QCOMPARE(nuclideOfTaskCode(shown.queryItemValue(key)), nuclideOfTaskCode(value));
            else
                QCOMPARE(shown.queryItemValue(key, QUrl::FullyDecoded), value);
        }
        // The loop cannot see a seed, lock or hidden part that has been added. Comparing the
        // parsed settings does, also when the starting link had none.
        QCOMPARE(page->lesson().seed, started.settings.seed);
        QCOMPARE(page->lesson().locks, started.settings.locks);
        QCOMPARE(page->lesson().hidden, started.settings.hidden);
    }

    // What the pupils changed since is what the page shows: the lab as it
    // stands.
    void readsBackTheLabAsItStands()
    {
        std::unique_ptr<TForm1> form = window();
        form->startLesson(readLessonQuery(QStringLiteral("nuclide=P-32&position=300")).settings);
        // The lab is changed behind the lesson's back: the field from 300 to 2500 and the time to
        // option 0. A page filled from the starting link instead of the lab would still show 300.
        form->lab().setField(2500);
        form->lab().chooseMeasuringTime(0);
        form->showLessonPage();
        QCOMPARE(child<QSpinBox>(*form->lessonPage(), QStringLiteral("lessonPosition"))->value(), 2500);
        QCOMPARE(form->lessonPage()->lesson().timeOption, std::optional(0));
    }

    void codeReadsAsTheLink_data()
    {
        QTest::addColumn<Choice>("choice");
        QTest::addRow("short") << Choice{};
        Choice c = everything();
        QTest::addRow("every parameter") << c;
        // A long address on top of every parameter makes a longer link, and so a denser code for
        // the decoder to read.
        c.address = QStringLiteral("https://lernplattform.gymnasium-am-beispielsee.schule.example/fachbereich/"
                                   "naturwissenschaften/physik/simulationen/betaspektrometer/index.html");
        QTest::addRow("every parameter, long address") << c;
        c = {};
        c.address = QStringLiteral("http://192.168.10.20:8080/");
        c.sampleKind = int(lesson::SampleChoice::Drawn);
        c.seed = QStringLiteral("a");
        QTest::addRow("drawn sample, local server") << c;
    }
    // The PNG the program saves, read by an independent decoder, is the link.
    void codeReadsAsTheLink()
    {
        QFETCH(Choice, choice);
        // Checked first, so that a computer without the decoder gets this message and not a
        // puzzling difference between texts.
        QVERIFY2(QFileInfo(zbarimg()).isExecutable(), "zbarimg not found: install zbar-tools");
        std::unique_ptr<TForm1> form = window();
        lesson::LessonPage *page = form->lessonPage();
        choose(*page, choice);
        saveTo_ = dir_.filePath(QStringLiteral("code.png"));
        // All rows share one directory. Without this, a file left by the row before would satisfy
        // the check below even if nothing had been saved.
        QFile::remove(saveTo_);
        page->saveCode();
        QVERIFY(QFileInfo::exists(saveTo_));
        // With --raw the decoder prints the content without the type of the code, and -q
        // suppresses its statistics. The line end it adds is trimmed before the comparison.
        QCOMPARE(run(zbarimg(), {QStringLiteral("--raw"), QStringLiteral("-q"), saveTo_}).trimmed(), page->link());
        // The text shown and copied is the same link.
        QCOMPARE(child<QLineEdit>(*page, QStringLiteral("lessonLink"))->text(), page->link());
        page->copyLink();
        QCOMPARE(QGuiApplication::clipboard()->text(), page->link());
        // Shown large for the projector: the same code, at least 8 pixels
        // a module on this screen, read back as the link.
        page->show();
        QTest::mouseClick(child<QPushButton>(*page, QStringLiteral("lessonShowCode")), Qt::LeftButton);
        auto *large = page->findChild<QWidget *>(QStringLiteral("lessonCodeLarge"));
        QVERIFY(large);
        const QImage shown = child<QLabel>(*large, QStringLiteral("lessonCodeLargePicture"))->pixmap().toImage();
        // The picture includes the quiet zone on both sides. A code of 21 modules with four quiet
        // ones each side is 29 modules wide, so 8 pixels a module need at least 232 pixels.
        const int modules = page->code().size + 2 * lesson::QuietModules;
        QVERIFY2(shown.width() / modules >= lesson::MinPixelsPerModule, qPrintable(QString::number(shown.width() / modules)));
        const QString shownFile = dir_.filePath(QStringLiteral("large.png"));
        QVERIFY(shown.save(shownFile));
        QCOMPARE(run(zbarimg(), {QStringLiteral("--raw"), QStringLiteral("-q"), shownFile}).trimmed(), page->link());
        QTest::keyClick(large, Qt::Key_Escape);
        // Hiding is not enough: findChild returns null only when the large view has been deleted.
        // The check is repeated because a deletion may wait for the event loop.
        QTRY_VERIFY(!page->findChild<QWidget *>(QStringLiteral("lessonCodeLarge")));
    }

    void pictureHasRoomAndSize_data()
    {
        QTest::addColumn<Choice>("choice");
        QTest::addRow("short") << Choice{};
        QTest::addRow("every parameter") << everything();
    }
    // At 1:1 each module is at least 8 pixels, inside a quiet zone of four
    // white modules; the SVG is XML whose one path covers the same modules.
    void pictureHasRoomAndSize()
    {
        QFETCH(Choice, choice);
        std::unique_ptr<TForm1> form = window();
        lesson::LessonPage *page = form->lessonPage();
        choose(*page, choice);
        const lesson::QrModules &code = page->code();
        // 21 modules is the smallest QR code there is, so an empty code stops here and does not
        // pass the loops below with nothing to compare.
        QVERIFY(code.size >= 21);

        saveTo_ = dir_.filePath(QStringLiteral("code.png"));
        page->saveCode();
        const QImage png(saveTo_);
        QVERIFY(!png.isNull());
        QCOMPARE(png.width(), png.height());
        // No remainder means that every module can be the same whole number of pixels. For 21
        // modules the picture is 29 modules wide, and 232 pixels give px = 8.
        QCOMPARE(png.width() % (code.size + 8), 0);
        const int px = png.width() / (code.size + 8);
        QVERIFY(px >= lesson::MinPixelsPerModule);
        // Looks at every pixel and not just at the middle of each module, so blurred or shifted
        // edges are found as well.
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x) {
                // From pixels to modules, with the four quiet ones taken off. With px = 8, x = 32
                // gives module 0 and x = 31 gives -1, which lies in the quiet zone.
                const int mx = x / px - 4, my = y / px - 4;
                const bool inCode = mx >= 0 && my >= 0 && mx < code.size && my < code.size;
                const bool dark = qGray(png.pixel(x, y)) < 128;
                // inCode comes first, so at() is never asked for a module outside the code. There
                // the expected value is false, which makes the whole quiet zone light.
                if (dark != (inCode && code.at(mx, my)))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(dark ? "dark" : "light")));
            }

        // The same call as for the PNG; only the suffix of the name differs.
        saveTo_ = dir_.filePath(QStringLiteral("code.svg"));
        page->saveCode();
        QFile svg(saveTo_);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        QStringList paths;
        QString viewBox;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement) {
                if (xml.name() == QLatin1String("svg"))
                    viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
                if (xml.name() == QLatin1String("path"))
                    paths << xml.attributes().value(QLatin1String("d")).toString();
            }
        }
        // The reader also ends its loop at the first XML error, so this has to be asked before
        // what was collected is used.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // One unit is one module: a code of 21 gives "0 0 29 29".
        QCOMPARE(viewBox, QStringLiteral("0 0 %1 %1").arg(code.size + 8));
        QCOMPARE(paths.size(), 1);
        std::set<std::pair<int, int>> drawn, dark;
        // Each dark module is a unit square of its own. M4,4h1v1h-1z is module 0,0, because the
        // quiet zone takes the first four columns and rows.
        const QRegularExpression square(QStringLiteral("M(\\d+),(\\d+)h1v1h-1z"));
        for (auto m = square.globalMatch(paths[0]); m.hasNext();) {
            const QRegularExpressionMatch one = m.next();
            drawn.insert({one.captured(1).toInt() - 4, one.captured(2).toInt() - 4});
        }
        for (int y = 0; y < code.size; ++y)
            for (int x = 0; x < code.size; ++x)
                if (code.at(x, y))
                    dark.insert({x, y});
        // Equal sets mean that no dark module was left out and no light one was drawn. The order
        // of the squares in the path does not matter.
        QCOMPARE(drawn, dark);
    }

    void handoutIsOneA4Page_data()
    {
        QTest::addColumn<Choice>("choice");
        // The exact sentence expected, or empty where the row does not fix the wording.
        QTest::addColumn<QString>("task");
        Choice c;
        c.sampleKind = int(lesson::SampleChoice::Unknown);
        c.language = QStringLiteral("de");
        QTest::addRow("unknown sample, German")
            << c << "Bestimmen Sie Emax der unbekannten Probe X und identifizieren Sie das Nuklid.";
        c.language = QStringLiteral("en");
        QTest::addRow("unknown sample, English") << c << "";
        QTest::addRow("everything, Ukrainian") << everything() << "";
        c = {};
        c.nuclide = QStringLiteral("Cs-137");
        QTest::addRow("a named nuclide") << c << "";
    }
    // The handout PDF is one A4 page with the task and the link on it, in the
    // lesson's language.
    void handoutIsOneA4Page()
    {
        QFETCH(Choice, choice);
        QFETCH(QString, task);
        std::unique_ptr<TForm1> form = window();
        lesson::LessonPage *page = form->lessonPage();
        choose(*page, choice);
        saveTo_ = dir_.filePath(QStringLiteral("handout.pdf"));
        // Each row writes the same name, so an earlier handout must not be taken for this one.
        QFile::remove(saveTo_);
        page->saveHandout();
        const QString info = run(QStringLiteral("pdfinfo"), {saveTo_});
        // The line end after the 1 keeps 10 or more pages from matching.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        // A4 is about 595.28 by 841.89 points, so the height may appear as 841 with decimals or
        // rounded to 842.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(info));
        // simplified() turns line breaks and runs of spaces into single spaces, so a sentence
        // wrapped on the page still compares with the one the program gives.
        const QString text = run(QStringLiteral("pdftotext"), {saveTo_, QStringLiteral("-")}).simplified();
        const QString sentence = lesson::taskText(page->lesson()).simplified();
        if (!task.isEmpty())
            QCOMPARE(sentence, task);
        // The same lesson with only its language changed gives the German sentence to compare
        // with.
        LessonSettings german = page->lesson();
        german.language = QStringLiteral("de");
        // Skipped for a German lesson, where both are equal, and for an empty language, where the
        // device's may be German.
        if (choice.language != german.language && !choice.language.isEmpty())
            QVERIFY2(sentence != lesson::taskText(german), "the task is in the lesson's language");
        // Only the first 20 characters are looked for, so the layout of the rest cannot fail the
        // check.
        QVERIFY2(text.contains(sentence.left(20)), qPrintable(text));
        // The link may wrap; its start is on the page.
        QVERIFY2(text.contains(choice.address), qPrintable(text));
    }

    // Printed, the handout is one A4 page too (here the printer writes a
    // PDF file).
    void printedHandoutIsOneA4Page()
    {
        std::unique_ptr<TForm1> form = window();
        lesson::LessonPage *page = form->lessonPage();
        choose(*page, everything());
        const QString printed = dir_.filePath(QStringLiteral("printed.pdf"));
        // Takes the place of the print dialog: it turns the printer into a PDF writer and answers
        // true, as if the user had accepted. The file name is captured by reference and outlives
        // the call below.
        TForm1Test::dialogs(*form).choosePrinter = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        };
        page->printHandout();
        const QString info = run(QStringLiteral("pdfinfo"), {printed});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    }

    // The session file of a lesson starts it too: values, then the seed,
    // the hidden parts and the locks.
    void sessionFileStartsTheLesson()
    {
        std::unique_ptr<TForm1> teacher = window();
        lesson::LessonPage *page = teacher->lessonPage();
        choose(*page, everything());
        saveTo_ = dir_.filePath(QStringLiteral("lesson.betaspek"));
        page->saveSession();
        // A new window that shares nothing with the teacher's but the file. Its problem handler
        // fails the test if opening the file brings up a message.
        std::unique_ptr<TForm1> pupil = window();
        QVERIFY(pupil->openSessionFile(saveTo_));
        const ObservedLab &lab = pupil->lab();
        QCOMPARE(QString::fromLatin1(lab.state().nuclide->id), QStringLiteral("Kr-85"));
        QVERIFY(lab.state().options.hidden);
        QCOMPARE(lab.state().field.position, 1234);
        QCOMPARE(lab.state().measurement.timeOption, 3);
        QCOMPARE(apparatusId(lab.state().apparatus.kind), QStringLiteral("real"));
        QCOMPARE(QString::fromStdString(lab.state().classSeed), everything().seed);
        QCOMPARE(locksOf(lab), everything().locks);
        QCOMPARE(hiddenOf(lab), everything().hidden);
    }

    void badLessonInASessionFile_data()
    {
        // The text to be put in as the value of the file's "lesson" member.
        QTest::addColumn<QByteArray>("lesson");
        QTest::addColumn<QString>("named");
        QTest::addRow("unknown lock") << QByteArray(R"({"lock": ["nuclide", "slider"]})") << "slider";
        // "info" is an id the program knows, but as a page and not as a part that can be hidden.
        QTest::addRow("unknown hidden part") << QByteArray(R"({"hide": ["info"]})") << "info";
        // The seed is valid and stands before the bad lock. It must not stay in the lab, which the
        // last check of the test asks for.
        QTest::addRow("good seed, unknown lock") << QByteArray(R"({"seed": "a", "lock": ["everything"]})") << "everything";
    }
    // A lesson's part that names what the program does not have: one message
    // that names it, and nothing changes, not even the values before it.
    void badLessonInASessionFile()
    {
        QFETCH(QByteArray, lesson);
        QFETCH(QString, named);
        // The file's own values are good and differ from those of a new window, so applying them
        // before the lesson is rejected would be noticed.
        lab::Session session = lessonSession(readLessonQuery(QStringLiteral("nuclide=Y-90&position=900")).settings);
        QByteArray bytes = sessionio::toJson(session);
        // Puts the lesson in front of the "rows" member of the JSON text. If that member were not
        // there, nothing would be inserted, the file would open and the next check would fail.
        bytes.replace("\"rows\"", "\"lesson\": " + lesson + ",\n    \"rows\"");
        std::unique_ptr<TForm1> form = window();
        QStringList problems;
        // Replaces the handler from window(), which would fail the test: here a message is
        // expected, and it is collected to be counted.
        TForm1Test::dialogs(*form).problem = [&](const QString &, const QString &text) { problems << text; };
        const lab::Session before = form->lab().experiment().session();
        QVERIFY(!form->openSessionBytes(QStringLiteral("stunde.betaspek"), bytes));
        // Counted before the first one is read, so that an empty list cannot be indexed.
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems[0].contains(named), qPrintable(problems[0]));
        QVERIFY(form->lab().experiment().session() == before);
        QCOMPARE(locksOf(form->lab()), QStringList{});
        QVERIFY(form->lab().state().classSeed.empty());
    }
};

// Creates the QApplication that the widgets need and runs the tests. The moc file is included
// below because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestLessonPage)
#include "tst_lessonpage.moc"
