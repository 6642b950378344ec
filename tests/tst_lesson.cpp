// A lesson's starting values: read from a link's query (and the command
// line's options, through the same readers), the task code of an unknown
// sample, and the window starting as they ask.

#include "lessonsettings.h"
#include "accessiblelayer.h"
#include "dataexport.h"
#include "infopage.h"
#include "lessonlocks.h"
#include "analysistext.h"
#include "labtools.h"
#include "seriespage.h"
#include "form_access.h"
#include "form_measure.h"
#include "nuclides.h"
#include "rememberedsettings.h"
#include "unit1.h"
#include "unknownsampledialog.h"

#include <QClipboard>
#include <QJsonArray>
#include <QMenu>
#include <QSpinBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QUrlQuery>

#include <QtTest>

#include <set>

// Feeds link queries, task codes and lesson settings through the lesson code and checks both what
// is read and what the window makes of it. Query text goes through readLessonQuery to a
// LessonLink, whose settings are compared field by field, written back with lessonQuery, or handed
// to startLesson and looked up again in the lab's state and the widgets. A slot whose name ends in
// _data fills the rows for the slot of the same name, and Qt Test runs that slot once for each
// row. Tests that need a window build their own TForm1, so no window state passes between them;
// the clipboard, the stored settings and Qt's test mode are shared by the whole process.
class TestLesson : public QObject {
    Q_OBJECT
private slots:
    // Columns are fetched by name and type in readsTheQuery, so a column changed here must be
    // changed there too. The row names are what a failure report shows.
    void readsTheQuery_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("nuclide");  // "" for none
        QTest::addColumn<int>("position");     // 0 for none
        QTest::addColumn<int>("timeOption");   // -1 for none
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("ignored");
        QTest::addRow("nothing") << "" << "" << 0 << -1 << "" << "" << QStringList{};
        // The time is given in seconds but kept as an index into the choices: 15 gives option 2
        // here, and 5 gives option 0 in the next row.
        QTest::addRow("all good") << "?lang=en&nuclide=Kr-85&position=1200&time=15&page=messreihe" << "Kr-85" << 1200
                                  << 2 << "messreihe" << "en" << QStringList{};
        QTest::addRow("without ?, ids in any case") << "nuclide=cs-137&page=Auswertung&time=5" << "Cs-137" << 0 << 0
                                                    << "auswertung" << "" << QStringList{};
        QTest::addRow("edges of the slider") << "position=1" << "" << 1 << -1 << "" << "" << QStringList{};
        // A refused value does not use up its parameter: position=3201 is one past the accepted
        // 3200 and is ignored, yet the later position=2 is taken. The ignored list keeps the order
        // of the link.
        QTest::addRow("bad values ignored, the rest taken")
            << "nuclide=X-99&position=3201&time=7&page=start&lang=fr&position=2" << "" << 2 << -1 << "" << ""
            << QStringList{"nuclide=X-99", "position=3201", "time=7", "page=start", "lang=fr"};
        // Parameters without a value are named without the equals sign, so "nuclide=" is reported
        // as "nuclide", the same form as the bare "bar".
        QTest::addRow("unknown names, empty values") << "foo=1&nuclide=&bar" << "" << 0 << -1 << "" << ""
                                                     << QStringList{"foo=1", "nuclide", "bar"};
        // Decoding comes before checking: %2D is the hyphen of P-32, and %20 is a leading space,
        // which the number reader must tolerate.
        QTest::addRow("percent-encoded") << "nuclide=P%2D32&position=%20300" << "P-32" << 300 << -1 << "" << ""
                                         << QStringList{};
        // The whole value has to be a number; "12a" must not be read as 12.
        QTest::addRow("not a number") << "position=12a&time=ten" << "" << 0 << -1 << "" << ""
                                      << QStringList{"position=12a", "time=ten"};
    }

    void readsTheQuery()
    {
        QFETCH(QString, query);
        QFETCH(QString, nuclide);
        QFETCH(int, position);
        QFETCH(int, timeOption);
        QFETCH(QString, page);
        QFETCH(QString, language);
        QFETCH(QStringList, ignored);
        const LessonLink link = readLessonQuery(query);
        // value_or folds a missing value into the row's marker for none, so that one comparison
        // covers both cases. A marker must therefore stay a value that no row expects as a real
        // result.
        QCOMPARE(QString::fromStdString(link.settings.nuclide.value_or("")), nuclide);
        QCOMPARE(link.settings.position.value_or(0), position);
        QCOMPARE(link.settings.timeOption.value_or(-1), timeOption);
        QCOMPARE(link.settings.page, page);
        QCOMPARE(link.settings.language, language);
        QVERIFY(!link.settings.hiddenNuclide);
        QCOMPARE(link.ignored, ignored);
        // One short note names them all, or there is none.
        const QString note = ignoredParametersNote(link.ignored);
        QCOMPARE(note.isEmpty(), ignored.isEmpty());
        for (const QString &i : ignored)
            QVERIFY2(note.contains(i), qPrintable(note));
    }

    // Codes are drawn at random, so each nuclide is tried with 20 of them. Every one must decode
    // to its nuclide, have the agreed form and be refused once a character is changed.
    void taskCodeHidesTheNuclideAndComesBack()
    {
        for (const model::NuclideParameters &n : model::Nuclides) {
            std::set<QString> codes;
            for (int i = 0; i < 20; ++i) {
                const QString code = taskCode(n.id);
                codes.insert(code);
                QCOMPARE(nuclideOfTaskCode(code).value_or(""), std::string(n.id));
                // Decoding must not depend on case, since a code may be typed in capitals.
                QCOMPARE(nuclideOfTaskCode(code.toUpper()).value_or(""), std::string(n.id));
                // Nothing of the nuclide's name in plain text.
                static const QRegularExpression letters(QStringLiteral("^[a-km-z2-9]{6}$"));
                // The hyphen is removed before searching because the code's alphabet has none: a
                // search for "P-32" could never match, while "P32" could. The pattern also leaves
                // out l, 0 and 1, which are easily misread.
                QVERIFY2(letters.match(code).hasMatch()
                             && !code.contains(QString::fromLatin1(n.id).remove(u'-'), Qt::CaseInsensitive),
                         qPrintable(code));
                // A typing slip in any letter is caught, not read as another nuclide.
                for (int at = 0; at < code.size(); ++at) {
                    QString slip = code;
                    // The replacement is always a different character: any letter or digit becomes
                    // a, and an a becomes b. For k7mz2b the first slip is a7mz2b and the last is
                    // k7mz2a.
                    slip[at] = code.at(at) == u'a' ? u'b' : u'a';
                    QVERIFY2(!nuclideOfTaskCode(slip), qPrintable(code + QStringLiteral(" -> ") + slip));
                }
            }
            // The set keeps only distinct codes, so at least 11 of the 20 must differ; up to nine
            // repeats are tolerated because the draw is random.
            QVERIFY(codes.size() > 10);  // a new code each time, mostly
        }
        // The cases are no code at all, three characters, seven characters, six with a 0 that the
        // alphabet lacks, and six with a hyphen. The last two have the right length, so only the
        // check of the characters or of the code itself can refuse them.
        for (const QString &bad : {QString(), QStringLiteral("abc"), QStringLiteral("abcdefg"), QStringLiteral("ab0def"),
                                   QStringLiteral("P-32xx")})
            QVERIFY2(!nuclideOfTaskCode(bad), qPrintable(bad));

        // taskQuery returns the query without its question mark, which is added here as it would
        // stand in a link. The language has to travel along with the task.
        const LessonLink link = readLessonQuery(QStringLiteral("?") + taskQuery("Y-90", QStringLiteral("en")));
        QCOMPARE(link.settings.hiddenNuclide.value_or(""), std::string("Y-90"));
        QCOMPARE(link.settings.language, QStringLiteral("en"));
        QVERIFY(link.ignored.isEmpty());
        QVERIFY(!taskQuery("Y-90", {}).contains(QStringLiteral("Y-90")));
    }

    // colors= and sound= in a link; the rest of the link is read as before.
    void readsColoursAndSound_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("colours");  // -1 none, 0 classic, 1 projector
        QTest::addColumn<int>("sound");    // -1 none, 0 off, 1 on
        QTest::addColumn<QStringList>("ignored");
        QTest::addRow("projector and sound on") << "colors=projector&sound=on" << 1 << 1 << QStringList{};
        QTest::addRow("classic, sound off, any case") << "colors=Classic&sound=OFF" << 0 << 0 << QStringList{};
        // nuclide=C-14 is valid and so must not appear among the ignored ones: bad neighbours do
        // not spoil a good parameter.
        QTest::addRow("bad values named") << "colors=pink&sound=loud&nuclide=C-14" << -1 << -1
                                          << QStringList{"colors=pink", "sound=loud"};
        QTest::addRow("the real apparatus too") << "colors=projector&apparatus=Real" << 1 << -1 << QStringList{};
        QTest::addRow("an apparatus that is not there") << "apparatus=perfect" << -1 << -1 << QStringList{"apparatus=perfect"};
        QTest::addRow("British spelling is not a parameter") << "colours=projector" << -1 << -1
                                                             << QStringList{"colours=projector"};
    }

    void readsColoursAndSound()
    {
        QFETCH(QString, query);
        QFETCH(int, colours);
        QFETCH(int, sound);
        QFETCH(QStringList, ignored);
        const LessonLink link = readLessonQuery(query);
        QCOMPARE(link.settings.colours ? int(*link.settings.colours) : -1, colours);
        QCOMPARE(link.settings.sound ? int(*link.settings.sound) : -1, sound);
        // The expected apparatus is taken from the query's text, and this search is
        // case-sensitive. A new row that asks for the real apparatus must spell it
        // "apparatus=Real", or the expectation here will be false.
        QCOMPARE(link.settings.apparatus == lab::ApparatusKind::Real, query.contains("apparatus=Real"));
        QCOMPARE(link.ignored, ignored);
    }

    // lock= and hide= take several ids separated by commas; a bad id
    // leaves the whole value out and names it.
    void readsLocksAndHiddenParts_data()
    {
        QTest::addColumn<QString>("query");
        // Expected ids stand in the fixed order in which lessonQuery writes them, not in the order
        // of the link: "COLORS, lang ,apparatus,…" comes back as
        // "nuclide,field,time,apparatus,lang,colors".
        QTest::addColumn<QString>("locks");   // as lessonQuery writes them back
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<QStringList>("ignored");
        QTest::addRow("nothing") << "" << "" << "" << QStringList{};
        QTest::addRow("two locks, two hidden") << "lock=nuclide,field&hide=auswertung,curve" << "nuclide,field"
                                               << "auswertung,curve" << QStringList{};
        QTest::addRow("every lock, any case, spaces") << "lock=COLORS, lang ,apparatus,time,field,nuclide"
                                                      << "nuclide,field,time,apparatus,lang,colors" << "" << QStringList{};
        QTest::addRow("every part") << "hide=background,scan,daten,spectrum,curve,auswertung" << ""
                                    << "auswertung,curve,spectrum,daten,scan,background" << QStringList{};
        // A repeated parameter adds to the earlier one instead of replacing it, so both locks
        // hold.
        QTest::addRow("two values add up") << "lock=nuclide&lock=time" << "nuclide,time" << "" << QStringList{};
        QTest::addRow("percent-encoded comma") << "lock=nuclide%2Cfield" << "nuclide,field" << "" << QStringList{};
        // The good id nuclide is dropped together with the unknown slider, while hide= is judged
        // on its own and still takes effect.
        QTest::addRow("a bad id leaves the value out")
            << "lock=nuclide,slider&hide=curve" << "" << "curve" << QStringList{"lock=nuclide,slider"};
        QTest::addRow("a part that cannot hide") << "hide=info" << "" << "" << QStringList{"hide=info"};
        // Empty entries between commas are skipped without a report, unlike the empty values of
        // nuclide= and check=, which are named as ignored.
        QTest::addRow("empty values lock and hide nothing") << "lock=&hide=," << "" << "" << QStringList{};
    }
    void readsLocksAndHiddenParts()
    {
        QFETCH(QString, query);
        QFETCH(QString, locks);
        QFETCH(QString, hidden);
        QFETCH(QStringList, ignored);
        const LessonLink link = readLessonQuery(query);
        QCOMPARE(link.ignored, ignored);
        // The sets are compared through the query written from them, which tests the writer as
        // well. A key that is absent reads as an empty string, so "" in a row means nothing locked
        // or hidden; full decoding turns an encoded comma back into a plain one.
        const QUrlQuery written(lessonQuery(link.settings));
        QCOMPARE(written.queryItemValue("lock", QUrl::FullyDecoded), locks);
        QCOMPARE(written.queryItemValue("hide", QUrl::FullyDecoded), hidden);
    }

    // check= gives the self-check's tries; a bad value is named and the
    // default stays.
    void readsTheSelfCheck_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("tries");  // -1 none, else lab::CheckTries
        QTest::addColumn<QStringList>("ignored");
        QTest::addRow("off") << "check=off" << int(lab::CheckTries::Off) << QStringList{};
        QTest::addRow("one try") << "check=1" << int(lab::CheckTries::One) << QStringList{};
        QTest::addRow("two tries") << "check=2" << int(lab::CheckTries::Two) << QStringList{};
        QTest::addRow("any, upper case") << "check=ANY" << int(lab::CheckTries::Any) << QStringList{};
        QTest::addRow("three tries are not offered") << "check=3" << -1 << QStringList{"check=3"};
        // Only the word off switches the self-check off; a count of zero is refused, not taken as
        // another way to say so.
        QTest::addRow("zero is not off") << "check=0" << -1 << QStringList{"check=0"};
        QTest::addRow("an empty value") << "check=" << -1 << QStringList{"check"};
        QTest::addRow("none in the link") << "nuclide=C-14" << -1 << QStringList{};
    }
    void readsTheSelfCheck()
    {
        QFETCH(QString, query);
        QFETCH(int, tries);
        QFETCH(QStringList, ignored);
        const LessonLink link = readLessonQuery(query);
        QCOMPARE(link.settings.check ? int(*link.settings.check) : -1, tries);
        QCOMPARE(link.ignored, ignored);
        // The window starts with the tries asked for, the default without.
        TForm1 form;
        // Rows with a refused or absent value hand over settings without a check, so the window
        // has to fall back to lab::DefaultCheckTries.
        form.startLesson(link.settings);
        QCOMPARE(form.lab().state().check.tries, link.settings.check.value_or(lab::DefaultCheckTries));
    }

    // Every choice a lesson can hold comes back from the link written for
    // it; an unknown sample comes back from its task code.
    void lessonQueryGivesTheSettingsBack_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addRow("nothing") << "";
        QTest::addRow("a nuclide at a field") << "nuclide=Kr-85&position=1200&time=15&page=messreihe";
        QTest::addRow("presentation") << "lang=ar&colors=projector&sound=on&apparatus=real";
        // The code in a task row need not decode to a nuclide, because the test puts a known one
        // in its place after reading.
        QTest::addRow("a class's unknown sample, locked and hidden")
            << "task=k7mz2b&seed=Physik-7b&lock=nuclide,lang&hide=daten,scan&page=auswertung&check=any";
        QTest::addRow("an unknown sample without the self-check") << "task=k7mz2b&check=off";
        QTest::addRow("everything") << "lang=uk&nuclide=Sr-90&position=3200&time=5&page=info&colors=classic"
                                       "&sound=off&apparatus=ideal&seed=a&lock=nuclide,field,time,apparatus,lang,colors"
                                       "&hide=auswertung,curve,spectrum,daten,scan,background&check=1";
    }
    void lessonQueryGivesTheSettingsBack()
    {
        QFETCH(QString, query);
        LessonSettings settings = readLessonQuery(query).settings;
        // Setting the sample by hand makes the row independent of whether its written code is a
        // real one.
        if (query.contains("task="))
            settings.hiddenNuclide = "Y-90";
        // The settings are compared and not the two query texts: a new task code is drawn each
        // time, and ids and parameters may come back in another order or case.
        const LessonLink back = readLessonQuery(lessonQuery(settings));
        QVERIFY(back.ignored.isEmpty());
        QCOMPARE(back.settings == settings, true);
        // Guards against rows that silently read as nothing, since two empty settings would also
        // be equal. Only the empty query may give empty settings; the task rows count as filled
        // through their other parameters even if the code itself is refused.
        QCOMPARE(readLessonQuery(query).settings.isEmpty(), query.isEmpty());
    }

    // A locked control shows as locked, with the reason, and keeps the
    // value the lesson set whether a mouse, a key, the browser's layer or a
    // session file tries to change it.
    void aLockHoldsAgainstEveryWay_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("way");
        // Three locks are tried in four ways, which gives 12 rows. The other locks get only the
        // ways listed for them below, since this test has no control to click or press for them.
        for (const char *lock : {"nuclide", "field", "time"})
            for (const char *way : {"mouse", "keys", "layer", "session"})
                QTest::addRow("%s by %s", lock, way) << lock << way;
        for (const char *way : {"layer", "session", "menu"})
            QTest::addRow("apparatus by %s", way) << "apparatus" << way;
        for (const char *way : {"layer", "menu"})
            QTest::addRow("lang by %s", way) << "lang" << way;
        QTest::addRow("colors by menu") << "colors" << "menu";
    }
    void aLockHoldsAgainstEveryWay()
    {
        QFETCH(QString, lock);
        QFETCH(QString, way);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Each starting value differs from what the attempts below ask for, such as Sr-90 against
        // Kr-85, 1500 against 800 and 15 seconds against 5. With equal values a change that got
        // through would go unnoticed.
        form.startLesson(readLessonQuery("nuclide=Sr-90&position=1500&time=15&apparatus=ideal&colors=classic&lock=" + lock).settings);
        ObservedLab &lab = form.lab();
        // Takes a snapshot of all six lockable values as text. Comparing it before and after also
        // shows when an attempt on the locked value changes one of the others.
        const auto held = [&] {
            return QStringList{lab.state().nuclide->id, QString::number(lab.state().field.position),
                               QString::number(lab.state().measurement.timeOption), apparatusId(lab.state().apparatus.kind),
                               lab.presentation().language, colourProfileId(lab.presentation().colours)};
        };
        const QStringList before = held();
        TForm1Controls &c = ui(form);
        // RadioButton8 is the button of Kr-85, so a click that got through would replace Sr-90.
        // For apparatus, lang and colors there is no control; their rows never use mouse or keys,
        // the two ways that need the pointer.
        QWidget *control = lock == "nuclide" ? static_cast<QWidget *>(c.RadioButton8)
                           : lock == "field" ? static_cast<QWidget *>(c.ScrollBar1)
                           : lock == "time"  ? static_cast<QWidget *>(c.RadioButton1)
                                             : nullptr;
        if (control) {
            QVERIFY(!control->isEnabled());
            QCOMPARE(control->toolTip(), kit::lockedReason());
            QVERIFY(control->accessibleDescription().contains(kit::lockedReason()));
        }
        QString problem;
        // Replaces the message dialog with a function that keeps the text, so that no dialog waits
        // for a click and the wording can be checked.
        TForm1Test::dialogs(form).problem = [&problem](const QString &, const QString &text) { problem = text; };
        if (way == "mouse") {
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
        } else if (way == "keys") {
            // A disabled widget takes no focus, but QTest::keyClick sends the keys straight to the
            // control, so they reach it all the same. End and the arrows would move a slider, and
            // Space would choose a radio button.
            control->setFocus();
            for (const Qt::Key key : {Qt::Key_End, Qt::Key_Down, Qt::Key_Up, Qt::Key_Space})
                QTest::keyClick(control, key);
        } else if (way == "layer") {
            const std::pair<const char *, const char *> commands[] = {
                {"nuclide", "Kr-85"}, {"position", "800"}, {"time", "5"}, {"apparatus", "real"}, {"language", "en"}};
            // Picks the one command that belongs to the lock by its first three letters, so lang
            // finds "language". The field lock shares no beginning with "position" and is
            // therefore matched by hand.
            for (const auto &[command, argument] : commands)
                if (QString(command).startsWith(lock.left(3)) || (lock == "field" && QString(command) == "position"))
                    QVERIFY(!AccessibleLayer::run(form, command, argument));
        } else if (way == "session") {
            // The session starts as a copy of the running one and then differs in nuclide,
            // position, time and apparatus together, so it conflicts with whichever of these is
            // locked. It must be refused as a whole, with a message that names the file.
            lab::Session other = lab.experiment().session();
            other.nuclide = "Kr-85";
            other.position = 800;
            other.measuringSeconds = 5;
            other.apparatus.kind = lab::ApparatusKind::Real;
            sessionio::Loaded loaded;
            loaded.session = other;
            QVERIFY(!form.openSession("andere.betaspek", loaded));
            QVERIFY2(problem.contains("andere.betaspek"), qPrintable(problem));
        } else if (way == "menu") {
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(500, 400), form.mapToGlobal(QPoint(500, 400)));
            QApplication::sendEvent(&form, &menuEvent);
            auto *menu = form.findChild<QMenu *>("windowMenu");
            QVERIFY(menu);
            // Menu entries are found by caption, so the text goes through TForm1::tr to match the
            // language the window is showing.
            const QString caption = lock == "apparatus" ? TForm1::tr("Apparatur …")
                                    : lock == "lang"    ? TForm1::tr("Sprache")
                                                        : TForm1::tr("Projektorfarben (hell)");
            // Without this flag a renamed or missing entry would let the loop finish with nothing
            // checked.
            bool found = false;
            for (QAction *a : menu->actions())
                if (a->text() == caption) {
                    found = true;
                    QVERIFY(!a->isEnabled());
                    QCOMPARE(a->toolTip(), kit::lockedReason());
                }
            QVERIFY2(found, qPrintable(caption));
            menu->close();
            // What the menu's entry would do.
            if (lock == "colors")
                lab.setColourProfile(ColourProfile::Projector);
            else if (lock == "lang")
                form.setLanguage("en");
            else
            {
                // Starts from the current settings and changes only the kind, so a refusal can
                // only be due to that change.
                lab::ApparatusSettings real = lab.state().apparatus;
                real.kind = lab::ApparatusKind::Real;
                QVERIFY(!lab.setApparatus(real));
            }
        }
        QCOMPARE(held(), before);
        // The lock itself must survive being written to a link and read again, or a lesson passed
        // on would lose it.
        QCOMPARE(readLessonQuery(lessonQuery(readLessonQuery("lock=" + lock).settings)).settings.locks.has_value(), true);
    }

    // A hidden part is gone from the window, its pages, the files and the
    // browser's layer, and its commands are refused.
    void aHiddenPartIsGone_data()
    {
        QTest::addColumn<QString>("part");
        // Rows come from the program's own table, so a new part is run here at once; the check for
        // the place where it shows still has to be added to the test below.
        for (const HiddenPartId &id : HiddenPartIds)
            QTest::addRow("%s", id.id) << QString::fromLatin1(id.id);
    }
    // Comparisons against !hidden.x work in both directions: in the row for daten the data page
    // must stay shut, and in the other rows it must open. One run so checks the hidden part and
    // its neighbours.
    void aHiddenPartIsGone()
    {
        QFETCH(QString, part);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.startLesson(readLessonQuery("nuclide=P-32&time=5&hide=" + part).settings);
        ObservedLab &lab = form.lab();
        // Two measured points give the series page, the copied text and the export something to
        // show.
        measure(form, 1200);
        measure(form, 1600);
        const QJsonObject layer = AccessibleLayer::state(form);
        QVERIFY(layer["hidden"].toArray().contains(part));
        const HiddenParts &hidden = lab.presentation().hidden;
        // Each part is checked where it shows; every other part stays.
        lab.openPage(PageId::Data);
        QCOMPARE(form.shownPage() == PageId::Data, !hidden.data);
        QCOMPARE(ui(form).Button4->isVisibleTo(&form), !hidden.data);
        QCOMPARE(AccessibleLayer::run(form, "open", "daten"), false);  // refused (hidden) or from a page
        lab.closePage();
        lab.openPage(PageId::Info);
        // isVisibleTo also counts hidden parents below the window, so the page has to be open
        // first; on a closed page the plot would count as hidden in every row.
        QCOMPARE(TForm1Test::spectrumPlot(*form.infoPage())->isVisibleTo(&form), !hidden.spectrum);
        lab.closePage();
        lab.openPage(PageId::Series);
        pages::SeriesPage *series = form.seriesPage();
        QCOMPARE(series->analysisButton()->isVisibleTo(&form), !hidden.analysis);
        QCOMPARE(series->tools()->fromBox()->isVisibleTo(&form), !hidden.scan);
        QCOMPARE(lab.startScan(), !hidden.scan);
        // Ends the scan that has just begun in the rows where it is allowed, so that the
        // background and the pages are not tried while it runs.
        lab.cancelScan();
        QCOMPARE(lab.setBackground(true, 1.0), !hidden.background);
        QCOMPARE(series->copyText().contains(QString::fromUtf8(lab::KurieHeading)), !hidden.analysis);
        lab.openPage(PageId::Analysis);
        QCOMPARE(form.shownPage() == PageId::Analysis, !hidden.analysis);
        dataexport::Settings settings = dataexport::settingsOf(lab.experiment());
        // Hidden parts belong to the presentation and not to the experiment that settingsOf reads,
        // so the export is told of them separately.
        settings.hidden = hidden;
        const QByteArray csv = dataexport::csv(lab.experiment(), settings, QLocale(QLocale::German));
        QCOMPARE(csv.contains(QByteArray(lab::KurieHeading)), !hidden.analysis);
    }

    void windowStartsAsTheLessonAsks()
    {
        TForm1 form;
        LessonSettings lesson;
        lesson.nuclide = "Kr-85";
        lesson.position = 1200;
        // An index counted from zero, so option 3 is the fourth button, RadioButton4.
        lesson.timeOption = 3;
        form.startLesson(lesson);
        QVERIFY(ui(form).RadioButton8->isChecked());
        QCOMPARE(form.lab().state().nuclide->id, "Kr-85");
        QCOMPARE(ui(form).ScrollBar1->value(), 1200);
        QCOMPARE(form.lab().state().field.position, 1200);
        QVERIFY(ui(form).RadioButton4->isChecked());
        QCOMPARE(form.lab().state().measurement.timeOption, 3);
        // The lesson names no page, so neither the information panel nor the series panel may be
        // open.
        QVERIFY(ui(form).Image5->isVisibleTo(&form));
        QVERIFY(!ui(form).Panel5->isVisibleTo(&form) && !ui(form).seriesPanel->isVisibleTo(&form));
        QCOMPARE(form.lab().presentation().colours, ColourProfile::Classic);
        QVERIFY(!form.lab().presentation().sound && !form.lab().presentation().page);

        LessonSettings projected;
        projected.colours = ColourProfile::Projector;
        projected.sound = true;
        form.startLesson(projected);
        QCOMPARE(form.lab().presentation().colours, ColourProfile::Projector);
        QVERIFY(form.lab().presentation().sound);
        // A second lesson on the same window changes only what it sets: projected has no nuclide,
        // and Kr-85 stays.
        QCOMPARE(form.lab().state().nuclide->id, "Kr-85");

        // The real apparatus, marked under the tube; the ideal one again.
        QVERIFY(!ui(form).apparatusMark->isVisibleTo(&form));
        LessonSettings real;
        real.apparatus = lab::ApparatusKind::Real;
        form.startLesson(real);
        QVERIFY(form.lab().state().apparatus.real());
        QVERIFY(ui(form).apparatusMark->isVisibleTo(&form));
        real.apparatus = lab::ApparatusKind::Ideal;
        form.startLesson(real);
        QVERIFY(!form.lab().state().apparatus.real());
        QVERIFY(!ui(form).apparatusMark->isVisibleTo(&form));
    }

    // The desktop keeps the colour profile for the next start; a value that
    // is no profile counts as none.
    void rememberedColourProfile()
    {
        // Test mode moves Qt's standard paths to separate test locations. It applies to the whole
        // process and is not switched back, so tests that run later are under it too.
        QStandardPaths::setTestModeEnabled(true);
        // Both profiles are stored and read in turn, so a reader that returned one fixed value
        // would fail on the other.
        rememberColourProfile(ColourProfile::Projector);
        QCOMPARE(::rememberedColourProfile(), ColourProfile::Projector);
        rememberColourProfile(ColourProfile::Classic);
        QCOMPARE(::rememberedColourProfile(), ColourProfile::Classic);
        // Writes past rememberColourProfile, which can store only real profiles. Format, names and
        // key must match those the program uses, or the check below would still find Classic. The
        // temporary object writes its value out when it is destroyed at the end of the statement.
        QSettings(QSettings::IniFormat, QSettings::UserScope, "betaspektrometer", "betaspektrometer")
            .setValue("colors", "pink");
        QVERIFY(!::rememberedColourProfile());
    }

    void taskStartsWithTheUnknownSample()
    {
        TForm1 form;
        LessonSettings lesson;
        lesson.hiddenNuclide = "I-131";
        lesson.nuclide = "H-3";  // a task's sample wins
        // The position is still taken from the lesson; only the open nuclide gives way to the
        // hidden one.
        lesson.position = 500;
        form.startLesson(lesson);
        QVERIFY(form.lab().state().options.hidden);
        QCOMPARE(form.lab().state().nuclide->id, "I-131");
        QVERIFY(ui(form).unknownSampleLabel->isVisibleTo(&form));
        QVERIFY(!ui(form).RadioButton11->isChecked() && !ui(form).RadioButton11->isEnabled());
        QCOMPARE(form.lab().state().field.position, 500);
    }

    // A class seed: pupils who open one link and take the same steps draw
    // the same unknown sample and count the same, with the ideal counter,
    // a background and the real apparatus; another seed, or none, counts
    // otherwise. Upper and lower case are the same seed.
    void aClassSeedGivesEveryPupilTheSameCounts()
    {
        // Plays one pupil from opening the link to the third measurement, in a new window each
        // time, and returns the sample's id followed by the counts. Order matters: steps in
        // another sequence need not give the same numbers.
        const auto pupil = [](const QString &query) {
            TForm1 form;
            form.startLesson(readLessonQuery(query).settings);
            ObservedLab &lab = form.lab();
            lab.hideSample("");
            QStringList seen{QString::fromLatin1(lab.state().nuclide->id)};
            measure(form, 1200);
            lab.setBackground(true, 3.0);
            measure(form, 900);
            lab::ApparatusSettings real = lab.state().apparatus;
            real.kind = lab::ApparatusKind::Real;
            lab.setApparatus(real);
            measure(form, 1500);
            for (const model::SeriesRow &row : lab.experiment().series().rows())
                seen << QString::number(row.counts);
            return seen;
        };
        const QString link = QStringLiteral("?seed=physik-7b&time=5");
        const QStringList first = pupil(link);
        // Makes sure that something was measured, since two lists without rows would also be
        // equal.
        QCOMPARE(first.size(), 4);  // the sample and three rows
        QCOMPARE(pupil(link), first);
        // Neither the order of the parameters nor the case of the seed may change the draw.
        QCOMPARE(pupil(QStringLiteral("?time=5&seed=PHYSIK-7B")), first);
        QVERIFY(pupil(QStringLiteral("?seed=physik-7c&time=5")) != first);
        // Without a seed two runs must differ somewhere in the sample or the three counts; a
        // chance match would need all four entries to agree.
        QVERIFY(pupil(QStringLiteral("?time=5")) != pupil(QStringLiteral("?time=5")));
    }

    void aClassSeedIsChecked_data()
    {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<bool>("taken");
        QTest::addRow("one digit") << "7" << true;
        QTest::addRow("letters, digits, hyphen") << "Physik-7b" << true;
        // This row and the next mark the limit: 32 characters are taken and 33 are refused.
        QTest::addRow("32 letters") << QString(32, QLatin1Char('a')) << true;
        QTest::addRow("33 letters") << QString(33, QLatin1Char('a')) << false;
        QTest::addRow("empty") << "" << false;
        QTest::addRow("a space inside") << "physik 7b" << false;
        // Only plain Latin letters count, so a letter with an umlaut is refused although it is a
        // letter.
        QTest::addRow("umlaut") << "übung" << false;
        QTest::addRow("punctuation") << "7b!" << false;
    }

    void aClassSeedIsChecked()
    {
        QFETCH(QString, seed);
        QFETCH(bool, taken);
        LessonSettings read;
        // An empty result means success. On a refusal readSeed returns the message and must leave
        // the seed unset, so that no half-read value reaches a lesson.
        const QString problem = readSeed(seed, read);
        QCOMPARE(problem.isEmpty(), taken);
        QCOMPARE(read.seed.has_value(), taken);
        // Every refusal states the limit of 32, whatever the reason was, even for an empty seed.
        if (!taken)
            QVERIFY2(problem.contains(QStringLiteral("32")), qPrintable(problem));
    }

    // The browser's dialog copies a link that sets the same task; a random
    // choice is drawn for the link, and the teacher's own sample is that one.
    void dialogCopiesTheTaskLink_data()
    {
        // Holds the text as the dialog lists it, not a nuclide's id.
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("nuclide");  // "" for the random one
        QTest::addRow("chosen") << "Krypton (Kr-85)" << "Kr-85";
        QTest::addRow("random") << "zufällig" << "";
    }

    void dialogCopiesTheTaskLink()
    {
        QFETCH(QString, choice);
        QFETCH(QString, nuclide);
        const QString page = QStringLiteral("https://schule.example/physik/beta/");
        TForm1 form;
        auto *dialog = new UnknownSampleDialog(&form, page);
        std::optional<std::string> hidden;
        connect(dialog, &UnknownSampleDialog::chosen, [&](const std::optional<std::string> &id) { hidden = id; });
        // open returns at once, unlike exec, so the test can go on to work the dialog itself.
        dialog->open();
        dialog->setTextValue(choice);
        auto *copy = dialog->findChild<QPushButton *>(QStringLiteral("copyTaskLinkButton"));
        QVERIFY(copy);
        copy->click();
        const QString link = QGuiApplication::clipboard()->text();
        QVERIFY2(link.startsWith(page + QStringLiteral("?task=")), qPrintable(link));
        QVERIFY(dialog->labelText().contains(link));
        // QUrl::query gives the part after the question mark, without the mark, which
        // readLessonQuery accepts as well.
        const LessonLink read = readLessonQuery(QUrl(link).query());
        QVERIFY(read.ignored.isEmpty());
        QVERIFY(read.settings.hiddenNuclide);
        if (!nuclide.isEmpty())
            QCOMPARE(QString::fromStdString(*read.settings.hiddenNuclide), nuclide);
        // All ids are searched for, not just the chosen one, so this also covers the random row,
        // whose nuclide is not known beforehand.
        for (const model::NuclideParameters &n : model::Nuclides)
            QVERIFY(!link.contains(QString::fromLatin1(n.id)));
        dialog->accept();
        // The link was copied before the dialog was accepted, so a random sample must not be drawn
        // again on accepting; otherwise teacher and pupils would have different nuclides. The word
        // none makes a signal that never came, or came empty, fail here.
        QCOMPARE(hidden.value_or("none"), *read.settings.hiddenNuclide);

        // The desktop has no page to link to.
        auto *desktop = new UnknownSampleDialog(&form);
        QVERIFY(!desktop->findChild<QPushButton *>(QStringLiteral("copyTaskLinkButton")));
        delete desktop;
    }

    void pageOpens_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addRow("info") << "info";
        QTest::addRow("daten") << "daten";
        QTest::addRow("messreihe") << "messreihe";
        QTest::addRow("auswertung") << "auswertung";
    }

    void pageOpens()
    {
        QFETCH(QString, page);
        TForm1 form;
        form.show();
        LessonSettings lesson;
        lesson.page = page;
        form.startLesson(lesson);
        const std::map<QString, Panel *> panels = {{"info", ui(form).Panel5},
                                                    {"daten", ui(form).Panel6},
                                                    {"messreihe", ui(form).seriesPanel},
                                                    {"auswertung", ui(form).analysisPanel}};
        // All four panels are checked in each row. The analysis lies on top of the series page, so
        // asking for auswertung leaves both visible; the other pages show alone.
        for (const auto &[name, panel] : panels)
            QCOMPARE(panel->isVisible(), name == page || (page == "auswertung" && name == "messreihe"));
        // The page opened keeps the keyboard when the window is activated.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // ScrollBar1 sets the field, so if it took the focus the arrow keys would move the field
        // behind the open page.
        QVERIFY(QApplication::focusWidget() != ui(form).ScrollBar1);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestLesson)
#include "tst_lesson.moc"
