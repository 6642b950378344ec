// The "Datei" menus on the real window: a session saved and opened again,
// bad files that leave everything as it was with one message naming the
// file, the CSV file read back by Python's csv module, plot pictures, and
// the printed one-page record read back from its PDF.
#include "analysispage.h"
#include "form_access.h"
#include "kurieplot.h"
#include "labtools.h"
#include "seriesplot.h"
#include "analysistext.h"
#include "dataexport.h"
#include "form_measure.h"
#include "seriespage.h"
#include "session_cases.h"
#include "simulated_scan.h"
#include "unit1.h"
#include "page_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#ifdef BETA_HAVE_PRINT
#include <QPrinter>
#endif
#ifdef BETA_HAVE_SVG
#include <QSvgRenderer>
#endif

#include <cmath>
#include <memory>

namespace {

// A window with rows of two nuclides, left on Cs-137 with 20 s.
std::unique_ptr<TForm1> measuredForm()
{
    // Three rows come about here, at 1000, 1300 and 412. Tests count on that number: the reopened
    // session must have 3 rows and continue with number 4, and the CSV heading must say 3
    // measurements.
    auto form = std::make_unique<TForm1>();
    TForm1Test::reseed(*form, 11);
    measure(*form, 1000);
    measure(*form, 1300);
    ui(*form).RadioButton8->click();  // Kr-85
    measure(*form, 412);
    // These settings change after the last measurement, so the window ends on a nuclide, a time
    // and a slider position that did not produce the last row. A file that took its settings from
    // the last row instead of from the controls would give 412 where 777 is expected.
    ui(*form).RadioButton12->click();  // Cs-137
    ui(*form).RadioButton4->click();   // 20 s
    ui(*form).ScrollBar1->setValue(777);
    return form;
}

// The dialogs answered by the test; messages collected.
struct Answers {
    // The callbacks read these members when a dialog is asked for, not when they are attached. A
    // test may therefore set or change a path, or the answer in replace, after attach() and before
    // the next menu entry runs.
    QString saveTo, openFrom;
    QStringList messages;
    bool replace = true;
    QString printTo;

    // Replaces the form's dialog hooks with lambdas that hold a pointer to this object, so it must
    // stay alive and in place while the form may still ask. One object can serve two windows in
    // turn: what the first saved to saveTo the second opens through openFrom.
    void attach(TForm1 &form)
    {
        TForm1Test::dialogs(form).saveFileName = [this](const QString &, const QString &, const QStringList &) { return saveTo; };
        TForm1Test::dialogs(form).openFileName = [this](const QString &, const QString &) { return openFrom; };
        // Title and text are joined as "title: text", and tests compare that whole string. The
        // number of entries in messages also shows how often the user was told.
        TForm1Test::dialogs(form).problem = [this](const QString &title, const QString &text) { messages << title + ": " + text; };
        TForm1Test::dialogs(form).confirmReplace = [this](const QString &) { return replace; };
#ifdef BETA_HAVE_PRINT
        // Turns the printer into a PDF writer and reports the dialog as accepted, so the normal
        // printing path runs without a real printer and leaves a file to read back.
        TForm1Test::dialogs(form).choosePrinter = [this](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printTo);
            return true;
        };
#endif
    }
};

// Runs the menu entry with this text of the page's "Datei" button.
void choose(QPushButton *fileButton, const QString &entry)
{
    // The text must match exactly, including the ellipsis character in entries such as
    // "Speichern…". The action is triggered directly, without opening the menu; menuByKeyboard()
    // covers the way through the open menu.
    for (QAction *a : fileButton->menu()->actions())
        if (a->text() == entry) {
            a->trigger();
            return;
        }
    // QFAIL marks the running test as failed but returns from this helper alone, so the caller
    // still goes on to its next statement.
    QFAIL(qPrintable("no entry " + entry));
}

// What a window shows of its settings, to see that nothing moved.
struct Shown {
    // Filled by position in shown(), so the order of these members has to agree with the
    // initializer there.
    int slider;
    QString flux;
    QList<bool> radios;
    int tableRows;
    // Compares member by member, so a field added to the struct takes part in the comparison
    // without further code.
    bool operator==(const Shown &) const = default;
};

// Takes its picture from the controls and from the table's model, not from the lab, so a test can
// compare it apart from the session. Both tests that use it click seriesButton first, because the
// row count comes from the Messreihe page.
Shown shown(TForm1 &form)
{
    Shown s{ui(form).ScrollBar1->value(), ui(form).Edit1->text(), {}, form.seriesPage()->table()->model()->rowCount()};
    // The buttons are looked up by object name, RadioButton1 to RadioButton14, and used without a
    // null check: renaming or removing one means changing this loop too.
    for (int i = 1; i <= 14; ++i)
        s.radios << form.findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(i))->isChecked();
    return s;
}

// Runs a program to its end and returns its standard output. Failure is reported in the returned
// text, not by an exception or a test macro, so the caller's own check on the content has to
// notice it.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // A program that cannot be started, one that takes longer than 60 seconds and one that ends
    // with a non-zero code all take this way. The text then starts with "FAILED: ", followed by
    // what the program wrote to standard error.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The final "-" makes pdftotext write to standard output, which is what run() returns; "-layout"
// keeps the text arranged as on the page.
QString pdfText(const QString &path) { return run("pdftotext", {"-layout", path, "-"}); }

int pdfPages(const QString &path)
{
    // Takes the number from the "Pages:" line of pdfinfo, for example 1 from "Pages:          1".
    // Without such a line, as when the program could not run, the result is -1, which no expected
    // page count equals.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run("pdfinfo", {path}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

// The tests share no window, directory or answers: what one needs it builds itself. The default
// locale is the one thing that outlasts a test, and init() sets it anew. Slots ending in _data
// supply the rows for the test of the same name, which then runs once per row.
class TestDataFiles : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row. Tests that switch
    // to English would otherwise leave that locale to the next one, where texts such as "0,80" are
    // expected with a decimal comma.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // One compact button per page, in the keyboard's way through the page,
    // clear of the window's close button.
    void fileMenuOnBothPages()
    {
        TForm1 form;
        ui(form).seriesButton->click();
        pages::SeriesPage *series = form.seriesPage();
        QPushButton *seriesFile = series->fileButton();
        // The place is fixed in page coordinates, so moving the button in the layout means
        // changing these numbers as well.
        QCOMPARE(seriesFile->geometry(), QRect(406, 584, 110, 28));
        form.openPage(PageId::Analysis);
        QPushButton *analysisFile = form.analysisPage()->fileButton();
        for (QPushButton *b : {seriesFile, analysisFile}) {
            QCOMPARE(b->text(), QStringLiteral("Datei"));
            QCOMPARE(b->accessibleName(), QStringLiteral("Datei"));
            // The policy is a set of flags, so this tests a single bit: Qt::StrongFocus passes
            // because it includes Qt::TabFocus, while Qt::ClickFocus alone fails.
            QVERIFY(b->focusPolicy() & Qt::TabFocus);
            QStringList entries;
            for (QAction *a : b->menu()->actions())
                entries << a->text();
            // Order counts here as well as wording. menuByKeyboard() reaches "Speichern…" as the
            // second entry by pressing Down twice.
            QCOMPARE(entries, QStringList({"Öffnen…", "Speichern…", "Speichern als CSV…", "Diagramm speichern…",
                                           "Drucken…"}));
            QWidget *page = b->parentWidget();
            QVERIFY(page->rect().contains(b->geometry()));
            // Direct children share the page's coordinates, so their geometries can be compared
            // without mapping. Visibility is asked relative to the page because the form itself is
            // never shown in this test; isVisible() would be false for all of them.
            for (QWidget *other : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (other != b && other->isVisibleTo(page))
                    QVERIFY2(!other->geometry().intersects(b->geometry()), qPrintable(other->accessibleName()));
            // The close button is compared in the window's coordinates, since it need not have the
            // same parent as the file button. Both rectangles are therefore mapped to the form
            // first.
            const QWidget *close = b == seriesFile ? static_cast<QWidget *>(ui(form).closeSeriesButton) : ui(form).closeAnalysisButton;
            QVERIFY(!QRect(close->mapTo(&form, QPoint()), close->size())
                         .intersects(QRect(b->mapTo(&form, QPoint()), b->size())));
        }
        QCOMPARE(series->analysisButton()->nextInFocusChain(), seriesFile);
        QCOMPARE(seriesFile->nextInFocusChain(), ui(form).closeSeriesButton);
        QCOMPARE(control<QPushButton>(form.analysisPage(), "defaultRangeButton")->nextInFocusChain(), analysisFile);
        // The self-check's controls lie between them, hidden while it does not run.
        QWidget *next = analysisFile->nextInFocusChain();
        // Walks past the controls inside the self-check panel to the next widget outside it. The
        // focus chain is a ring, so the walk also ends if the panel's controls come last in it.
        while (form.analysisPage()->selfCheckPanel()->isAncestorOf(next))
            next = next->nextInFocusChain();
        QVERIFY(!form.analysisPage()->selfCheckPanel()->isVisible());
        QCOMPARE(next, ui(form).closeAnalysisButton);
    }

    // Space on the focused button opens the menu; arrows and Return run an entry.
    void menuByKeyboard()
    {
        TForm1 form;
        form.show();
        // Focus and key events for the button and its popup need an active window, so nothing is
        // pressed before that is reached.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        ui(form).seriesButton->click();
        QPushButton *button = form.seriesPage()->fileButton();
        button->setFocus();
        bool saved = false;
        // Different entries may ask for a file name through this one hook, so the caption tells
        // which of them ran. Landing on the wrong entry leaves saved false.
        TForm1Test::dialogs(form).saveFileName = [&](const QString &caption, const QString &, const QStringList &) {
            saved = caption == QStringLiteral("Sitzung speichern");
            return QString();
        };
        // Must be queued before Space is pressed: the button runs its menu in an event loop of its
        // own, and the key click does not return until the menu has closed. The timer fires inside
        // that loop, when the popup is open.
        QTimer::singleShot(0, [] {
            QWidget *menu = QApplication::activePopupWidget();
            QVERIFY(menu);
            // The first Down selects "Öffnen…", the second "Speichern…", and Return runs it.
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::keyClick(button, Qt::Key_Space);
        // Keeps the event loop running while it waits, so a save that begins only after the key
        // events have been handled still counts.
        QTRY_VERIFY(saved);
    }

    void saveAndOpenAgain_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::addRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    }

    // Saved from one window and opened in another: the same rows and
    // settings, and the controls show them.
    void saveAndOpenAgain()
    {
        QFETCH(QLocale, locale);
        // Set before either window is built, so that saving and opening both run wholly in the
        // row's locale, in place of the German one from init().
        QLocale::setDefault(locale);
        QTemporaryDir dir;
        auto before = measuredForm();
        Answers answers;
        answers.saveTo = dir.filePath("Stunde 3.betaspek");
        answers.attach(*before);
        ui(*before).seriesButton->click();
        choose(before->seriesPage()->fileButton(), "Speichern…");
        QVERIFY(answers.messages.isEmpty());

        // A fresh window without the measurements of the first one: the rows and settings found in
        // it below must have come through the file.
        TForm1 after;
        answers.openFrom = answers.saveTo;
        answers.attach(after);
        ui(after).seriesButton->click();
        choose(after.seriesPage()->fileButton(), "Öffnen…");
        QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join('\n')));
        // Compares the complete sessions of the two labs. The row count after it rules out that
        // two empty sessions pass as equal.
        QVERIFY(after.lab().experiment().session() == before->lab().experiment().session());
        QCOMPARE(after.lab().experiment().series().rows().size(), std::size_t(3));
        QVERIFY(shown(after) == shown(*before));
        // The same facts as literal values. Comparing the two windows with each other would also
        // succeed if both had lost a setting in the same way.
        QVERIFY(ui(after).RadioButton12->isChecked() && ui(after).RadioButton4->isChecked());
        QCOMPARE(ui(after).ScrollBar1->value(), 777);
        QCOMPARE(ui(after).Edit1->text(), ui(*before).Edit1->text());
        // Index 2, counted from 0, is the third row. The displayed strings are compared, so
        // formatting counts as well as the values.
        for (int c = 0; c < 9; ++c)
            QCOMPARE(after.seriesPage()->table()->model()->index(2, c).data().toString(), before->seriesPage()->table()->model()->index(2, c).data().toString());
        // The controls work on from there: the next row is number 4.
        ui(after).RadioButton7->click();
        measure(after, 900);
        QCOMPARE(after.lab().experiment().series().rows().back().number, 4);
    }

    // What a user typed into the Messreihe's lesson tools and the fit range
    // moved on the Auswertung come back in another window through
    // "Speichern…" and "Öffnen…": its lab holds them, its fields show them
    // and its Auswertung fits over the moved range.
    void lessonToolsAndFitRangeSurviveSaveAndOpen()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QTemporaryDir dir;
        TForm1 before;
        TForm1Test::reseed(before, 5);
        // From 400 to 2200 in steps of 150 makes 13 rows, which gives the Auswertung points to fit
        // and leaves room to pull in both ends of the range.
        for (int p = 400; p <= 2200; p += 150)
            measure(before, p);
        Answers answers;
        answers.saveTo = dir.filePath("Stunde 4.betaspek");
        answers.attach(before);
        ui(before).seriesButton->click();
        pages::LabTools *tools = before.seriesPage()->tools();
        tools->fromBox()->setValue(2900);
        control<QSpinBox>(tools, "scanToBox")->setValue(350);
        control<QSpinBox>(tools, "scanStepBox")->setValue(25);
        control<QComboBox>(tools, "scanTimeBox")->setCurrentIndex(3);
        control<QComboBox>(tools, "scanSpeedBox")->setCurrentIndex(1);
        control<QSpinBox>(tools, "backgroundSecondsBox")->setValue(45);
        // The order is start, end, step, time and speed. The time is held as the index of its
        // combo box, here 3, and the second entry of the speed box as true. The 45 background
        // seconds are not part of this struct and are checked on their own.
        const lab::ScanSettings typed{2900, 350, 25, 3, true};
        // Checked before saving, so that a value which never got from its field into the lab is
        // noticed here and not mistaken for a loss in the file.
        QVERIFY(before.lab().experiment().state().scanPlan == typed);

        QTest::mouseClick(before.seriesPage()->analysisButton(), Qt::LeftButton);
        pages::AnalysisPage *page = before.analysisPage();
        const lab::FitRange standard = before.lab().experiment().analysis().range;
        control<QPushButton>(page, "rangeButton1")->click();  // lower end up in energy
        control<QPushButton>(page, "rangeButton2")->click();  // upper end down
        const lab::FitRange moved = before.lab().experiment().analysis().range;
        // Both ends have to have moved inwards. Otherwise a window that ignored the saved range
        // and used the standard one could still pass the comparison after opening.
        QVERIFY(moved.lo > standard.lo && moved.hi < standard.hi);
        choose(page->fileButton(), "Speichern…");
        QVERIFY(answers.messages.isEmpty());

        TForm1 after;
        answers.openFrom = answers.saveTo;
        answers.attach(after);
        ui(after).seriesButton->click();
        choose(after.seriesPage()->fileButton(), "Öffnen…");
        QVERIFY2(answers.messages.isEmpty(), qPrintable(answers.messages.join('\n')));
        const lab::Experiment &opened = after.lab().experiment();
        QVERIFY(opened.session() == before.lab().experiment().session());
        QVERIFY(opened.state().scanPlan == typed);
        QCOMPARE(opened.state().backgroundSeconds, 45);
        QVERIFY(opened.analysis().range == moved);

        pages::LabTools *shownTools = after.seriesPage()->tools();
        QCOMPARE(shownTools->fromBox()->value(), 2900);
        QCOMPARE(control<QSpinBox>(shownTools, "scanToBox")->value(), 350);
        QCOMPARE(control<QSpinBox>(shownTools, "scanStepBox")->value(), 25);
        QCOMPARE(control<QComboBox>(shownTools, "scanTimeBox")->currentIndex(), 3);
        QCOMPARE(control<QComboBox>(shownTools, "scanSpeedBox")->currentIndex(), 1);
        QCOMPARE(control<QSpinBox>(shownTools, "backgroundSecondsBox")->value(), 45);
        QTest::mouseClick(after.seriesPage()->analysisButton(), Qt::LeftButton);
        // The label of the first window's page is the reference. Equal rows fitted over an equal
        // range have to give the same text.
        QCOMPARE(control<QLabel>(after.analysisPage(), "fitResultLabel")->text(),
                 control<QLabel>(page, "fitResultLabel")->text());
    }

    // Every bad file gives one message that names the file and leaves the
    // session, the controls and the table as they were.
    void badFilesChangeNothing_data()
    {
        // The problem column holds just the middle sentence of the message; the test puts the
        // title, the file name and the closing sentence around it.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        for (const cases::File &f : cases::badFiles())
            QTest::addRow("%s", f.tag) << f.bytes << f.problem;
    }

    void badFilesChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath("Kaputt.betaspek");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closing writes out the buffered bytes, so the window reads the complete file.
        f.close();

        auto form = measuredForm();
        Answers answers;
        answers.attach(*form);
        ui(*form).seriesButton->click();
        // Both pictures are taken after the page is open and right before the attempt, so opening
        // the page cannot count as a change.
        const lab::Session session = form->lab().experiment().session();
        const Shown before = shown(*form);
        answers.openFrom = path;
        // Answers leaves replace at true, so a question about replacing would be answered with
        // yes. The rows must survive because of the bad file, not because the user declined.
        choose(form->seriesPage()->fileButton(), "Öffnen…");
        // Comparing the whole list checks the wording and, at once, that there is exactly one
        // message. It gives the file's name without its directory.
        QCOMPARE(answers.messages, QStringList("Sitzung öffnen: Die Datei „Kaputt.betaspek“ lässt sich nicht öffnen. "
                                               + problem
                                               + "\n\nDie Messreihe und die Einstellungen bleiben, wie sie waren."));
        QVERIFY(form->lab().experiment().session() == session);
        QVERIFY(shown(*form) == before);
    }

    // A cancelled question keeps the rows; a running measurement stops.
    void openingReplacesOnlyWhenConfirmed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.betaspek");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(cases::HandWritten);
        f.close();
        auto form = measuredForm();
        Answers answers;
        answers.attach(*form);
        const lab::Session session = form->lab().experiment().session();
        answers.replace = false;
        // The file itself is a good one, as the second attempt shows, so the false result here
        // comes from the declined question.
        QVERIFY(!form->openSessionFile(path));
        QVERIFY(form->lab().experiment().session() == session);

        answers.replace = true;
        ui(*form).Button1->click();
        // Makes sure that a measurement really is running; without this the check for a stopped
        // timer after opening would prove nothing.
        QVERIFY(TForm1Test::timer(*form)->isActive());
        QVERIFY(form->openSessionFile(path));
        QVERIFY(!TForm1Test::timer(*form)->isActive());
        QVERIFY(form->lab().experiment().session() == cases::handWrittenSession());
        // Literal values of the hand-written file. They differ from what measuredForm() left,
        // Cs-137, 20 s and 777, so the controls must have followed the file.
        QVERIFY(ui(*form).RadioButton8->isChecked() && ui(*form).RadioButton3->isChecked());
        QCOMPARE(ui(*form).ScrollBar1->value(), 412);
        QCOMPARE(ui(*form).Edit4->text(), QStringLiteral("0"));
        QVERIFY(answers.messages.isEmpty());
    }

    // The CSV file read back by Python's csv module, as a spreadsheet reads
    // it: the separator found by its sniffer, the numbers in the locale's
    // notation equal to the rows.
    void csvReadsBack_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("decimal");
        // In German notation the comma is the decimal sign, so it cannot separate the cells as
        // well; the semicolon does that.
        QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany) << ";" << ",";
        QTest::addRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "," << ".";
    }

    void csvReadsBack()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, separator);
        QFETCH(QString, decimal);
        QLocale::setDefault(locale);
        QTemporaryDir dir;
        auto form = measuredForm();
        Answers answers;
        answers.saveTo = dir.filePath("Messreihe.csv");
        answers.attach(*form);
        ui(*form).seriesButton->click();
        choose(form->seriesPage()->fileButton(), "Speichern als CSV…");
        QVERIFY(answers.messages.isEmpty());

        // The script insists on the UTF-8 byte order mark and then strips it by decoding as
        // utf-8-sig. The sniffer sees up to 3000 characters starting at "Nr.", the table's header,
        // because the heading lines above have too few cells to show the separator well. The
        // separator it finds is then used to read the whole file.
        const QString script = QStringLiteral(R"(
import csv, json, sys
raw = open(sys.argv[1], 'rb').read()
assert raw.startswith(b'\xef\xbb\xbf'), 'no byte order mark'
text = raw.decode('utf-8-sig')
dialect = csv.Sniffer().sniff(text[text.index('Nr.'):][:3000], delimiters=';,\t')
rows = list(csv.reader(text.splitlines(keepends=True), delimiter=dialect.delimiter))
print(json.dumps({'delimiter': dialect.delimiter, 'rows': rows}))
)");
        // If the script stops at an assertion, run() returns a text that is not JSON. The object
        // is then empty, and the comparison of the separator fails.
        const QJsonObject out = QJsonDocument::fromJson(run("python3", {"-c", script, answers.saveTo}).toUtf8()).object();
        QCOMPARE(out.value("delimiter").toString(), separator);
        QList<QStringList> lines;
        for (const QJsonValue &row : out.value("rows").toArray())
            lines << row.toVariant().toStringList();
        // The checks below index lines up to 6 directly, so a shorter result has to end the test
        // here.
        QVERIFY(lines.size() > 6);

        QCOMPARE(lines[0].value(0), QStringLiteral("Magnetfeldspektrometer für Betastrahlung: Messreihe"));
        QCOMPARE(lines[2], QStringList({"Präparat", "Cs-137"}));
        QCOMPARE(lines[3], QStringList({"Messzeit in s", "20"}));
        QCOMPARE(lines[4], QStringList({"Messungen", "3"}));
        // Python's reader turns a blank line into an empty list, so this is the blank line between
        // the heading and the table.
        QCOMPARE(lines[5], QStringList());
        QCOMPARE(lines[6].mid(0, 3), QStringList({"Nr.", "Präparat", "Stellung"}));
        QCOMPARE(lines[6].last(), QStringLiteral("ΔK in 1/(MeV·√s)"));

        QStringList otherNotation;  // cells with the other decimal sign
        const auto number = [&](const QString &cell) -> double {
            if (cell.contains(decimal == "," ? "." : ","))
                otherNotation << cell;
            return QString(cell).replace(decimal, ".").toDouble();
        };
        const auto &rows = form->lab().experiment().series().rows();
        // Seven lines come before the data, indexes 0 to 6 with the table's header last. With the
        // three rows of measuredForm() this makes 10.
        QCOMPARE(lines.size(), 7 + qsizetype(rows.size()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QStringList &c = lines[7 + qsizetype(i)];
            const model::SeriesRow &r = rows[i];
            QCOMPARE(c.size(), 11);
            QCOMPARE(c[0].toInt(), r.number);
            QCOMPARE(c[1], QString::fromStdString(r.nuclide));
            QCOMPARE(c[2].toInt(), r.position);
            // The tolerance is half a unit of the last decimal written: 0.5e-4 for four decimals,
            // 0.005 further down for two. A value of 0.03014 written as 0,0301 is off by 0.00004
            // and passes.
            QVERIFY(std::fabs(number(c[3]) - r.tesla) <= 0.5e-4);
            QVERIFY(std::fabs(number(c[4]) - r.energy) <= 0.5e-4);
            QCOMPARE(number(c[5]), r.seconds);
            QCOMPARE(c[6].toLong(), r.counts);
            QVERIFY(std::fabs(number(c[7]) - r.rate()) <= 0.005);
            QVERIFY(std::fabs(number(c[8]) - r.uncertainty()) <= 0.005);
            const lab::KuriePoint k = lab::kuriePoint(r);
            // Unusable points are left out because the check divides by K. The error is taken
            // relative to K, so one limit suits small and large values.
            if (k.usable())
                QVERIFY(std::fabs(number(c[9]) / k.k - 1) < 1e-5);
        }
        QCOMPARE(otherNotation, QStringList());
    }

    // The CSV heading names a background rate when one is on.
    void csvNamesTheBackgroundRate()
    {
        TForm1 form;
        dataexport::Settings s = dataexport::settingsOf(form.lab().experiment());
        // Set on the settings alone, while the form's lab stays as it was: the line in the heading
        // must come from the settings handed to csv().
        s.backgroundRate = 0.3;
        const QString text = QString::fromUtf8(dataexport::csv(form.lab().experiment(), s, QLocale(QLocale::German)));
        // The line breaks on both sides make this match a complete line, not a part of a longer
        // one.
        QVERIFY(text.contains("\r\nNullrate in 1/s;0,30\r\n"));
        s.backgroundRate.reset();
        QVERIFY(!QString::fromUtf8(dataexport::csv(form.lab().experiment(), s, QLocale(QLocale::German))).contains("Nullrate"));
    }

    // An unknown sample stays "X" in every file a student may see, and the
    // background rate in force is named; the session file keeps both.
    void unknownSampleStaysHidden()
    {
        QTemporaryDir dir;
        auto form = measuredForm();
        form->lab().setBackground(true, 0.8);
        form->lab().hideSample("Cs-137");
        // Measured after the sample was hidden; this is the row looked for below as ";X;700;".
        measure(*form, 700);
        QVERIFY(form->lab().state().options.hidden);
        Answers answers;
        answers.attach(*form);
        answers.saveTo = dir.filePath("x.csv");
        TForm1Test::saveCsv(*form);
        const QString csv = [&] {
            // A file that cannot be opened gives a text without content, so the checks for what
            // must be present fail first.
            QFile f(answers.saveTo);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        }();
        QVERIFY(csv.contains("\r\nPräparat;X\r\n"));
        QVERIFY(csv.contains("\r\nNullrate in 1/s;0,80\r\n"));
        QVERIFY(!csv.contains("Cs-137") && !csv.contains("Cäsium"));
        QVERIFY(csv.contains(";X;700;"));

        const QString pdf = dir.filePath("x.pdf");
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Builds the PDF without a printer, so this check also runs where Qt PrintSupport is not
        // built in.
        f.write(dataexport::recordPdf(form->lab().experiment(), dataexport::settingsOf(form->lab().experiment())));
        f.close();
        const QString text = pdfText(pdf);
        // The texts that must be there are checked before those that must not: if pdftotext
        // failed, its output would lack "Cs-137" too and prove nothing.
        QVERIFY(text.contains("Präparat: Präparat X"));
        QVERIFY(text.contains("Nullrate: 0,80 1/s"));
        QVERIFY2(!text.contains("Cs-137") && !text.contains("Cäsium") && !text.contains("Tabellenwert"),
                 qPrintable(text));

        answers.saveTo = dir.filePath("x.betaspek");
        TForm1Test::save(*form);
        TForm1 after;
        answers.attach(after);
        QVERIFY(after.openSessionFile(answers.saveTo));
        // The file has to keep the true sample and the background rate for the sessions to be
        // equal, while the checks that follow make sure the opened window still hides the name.
        QVERIFY(after.lab().experiment().session() == form->lab().experiment().session());
        QCOMPARE(after.lab().experiment().snapshot(",").nuclideName, std::string("X"));
        QVERIFY(!ui(after).RadioButton12->isChecked() && !ui(after).RadioButton12->isEnabled());
    }

    // Each page saves its own plot, as PNG, SVG or PDF by the file's suffix.
    void plotPictures_data()
    {
        QTest::addColumn<bool>("kurie");
        QTest::addColumn<QString>("suffix");
        for (const char *suffix : {"png", "svg", "pdf"}) {
            QTest::addRow("Messreihe as %s", suffix) << false << suffix;
            QTest::addRow("Auswertung as %s", suffix) << true << suffix;
        }
    }

    void plotPictures()
    {
        QFETCH(bool, kurie);
        QFETCH(QString, suffix);
#ifndef BETA_HAVE_SVG
        if (suffix == "svg")
            QSKIP("built without Qt Svg");
#endif
        QTemporaryDir dir;
        auto form = measuredForm();
        ui(*form).RadioButton7->click();  // P-32: its rows give a Kurie plot
        Answers answers;
        answers.saveTo = dir.filePath("Diagramm." + suffix);
        answers.attach(*form);
        ui(*form).seriesButton->click();
        // Both pages are opened whichever plot is wanted, because the lines below pick the plot
        // and the button from one or the other.
        form->openPage(PageId::Analysis);
        QWidget *plot = kurie ? static_cast<QWidget *>(form->analysisPage()->plot()) : form->seriesPage()->plot();
        choose(kurie ? form->analysisPage()->fileButton() : form->seriesPage()->fileButton(), "Diagramm speichern…");
        QVERIFY(answers.messages.isEmpty());
        QFile f(answers.saveTo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const QString axis = kurie ? QStringLiteral("K in 1/(MeV·√s)") : QStringLiteral("Zählrate in 1/s");
        if (suffix == "png") {
            const QImage image = QImage::fromData(bytes, "PNG");
            // The picture has twice the plot's width and height, so a plot of 400 by 300 would
            // give 800 by 600 pixels.
            QCOMPARE(image.size(), plot->size() * 2);
            // The measured points are drawn in red.
            bool red = false;
            // Both loops stop at the first hit. The colour must match exactly, so a blended edge
            // pixel does not count; some pixel has to be fully covered by a point.
            for (int y = 0; y < image.height() && !red; ++y)
                for (int x = 0; x < image.width() && !red; ++x)
                    red = image.pixel(x, y) == qRgb(190, 20, 20);
            QVERIFY(red);
        } else if (suffix == "svg") {
#ifdef BETA_HAVE_SVG
            QSvgRenderer svg(bytes);
            QVERIFY(svg.isValid());
            // Unlike the PNG, the SVG keeps the plot's own size, since it can be scaled without
            // loss.
            QCOMPARE(svg.viewBox().size(), plot->size());
            QVERIFY(QString::fromUtf8(bytes).contains(axis.toHtmlEscaped()));
#endif
        } else {
            QVERIFY(bytes.startsWith("%PDF"));
            QCOMPARE(pdfPages(answers.saveTo), 1);
            // Finding the axis title by text extraction also shows that it was written as text and
            // not as a picture.
            QVERIFY(pdfText(answers.saveTo).contains(axis));
        }
    }

    // One page: title, date, nuclide, the plots with the fit's result, and
    // the table; printed through the print dialog and, as the browser makes
    // it, straight to PDF.
    void printedRecord_data()
    {
        QTest::addColumn<bool>("printer");
        QTest::addRow("print dialog") << true;
        QTest::addRow("PDF without printing") << false;
    }

    void printedRecord()
    {
        QFETCH(bool, printer);
        QTemporaryDir dir;
        const QString path = dir.filePath("Protokoll.pdf");
        TForm1 form;
        Answers answers;
        answers.attach(form);
        lab::Session s;
        // Ten positions, 500 to 2300 in steps of 200. The expected "Messungen: 10" and the row
        // indexes 3 and 9 below depend on this number.
        s.rows = lab::simulateScan("P-32", 4, {500, 700, 900, 1100, 1300, 1500, 1700, 1900, 2100, 2300});
        // Goes through the same JSON a saved file holds, but hands over the bytes directly, so no
        // file is needed.
        QVERIFY(form.openSessionBytes("scan.betaspek", sessionio::toJson(s)));
        if (printer) {
#ifndef BETA_HAVE_PRINT
            QSKIP("built without Qt PrintSupport");
#endif
            answers.printTo = path;
            ui(form).seriesButton->click();
            choose(form.seriesPage()->fileButton(), "Drucken…");
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(dataexport::recordPdf(form.lab().experiment(), dataexport::settingsOf(form.lab().experiment())));
        }
        QVERIFY(answers.messages.isEmpty());
        QCOMPARE(pdfPages(path), 1);
        const QString text = pdfText(path);
        const lab::Analysis a = form.lab().experiment().analysis();
        // The expected texts include the formatted fit result, which makes sense only when the fit
        // succeeded.
        QVERIFY(a.fit.ok());
        // Fixed headings stand beside values worked out from the lab. The counts of row index 9,
        // the last of ten, show that the table was printed to its end.
        const QStringList expected = {
            "Messprotokoll",
            "Magnetfeldspektrometer für Betastrahlung",
            QLocale(QLocale::German).toString(QDate::currentDate(), "d. MMMM yyyy"),
            "Präparat: Phosphor (P-32)",
            "Messzeit: 10 s",
            "Messungen: 10",
            "Kurie-Diagramm: Phosphor (P-32)",
            "Zählrate in 1/s",
            QString::fromStdString(lab::formatEMax(a.fit, ',')),
            "Ek in MeV",
            QLocale().toString(form.lab().experiment().series().rows()[3].tesla, 'f', 4),
            QString::number(form.lab().experiment().series().rows()[9].counts),
        };
        // On failure the whole extracted text is printed, so a changed wording can be told from a
        // missing part.
        for (const QString &e : expected)
            QVERIFY2(text.contains(e), qPrintable(e + " not in:\n" + text));
    }

    // Many rows still make one page; those that do not fit are counted.
    // Without usable points there is no Kurie plot.
    void recordOfManyRows()
    {
        QTemporaryDir dir;
        TForm1 form;
        Answers answers;
        answers.attach(form);
        lab::Session s;
        s.nuclide = "H-3";
        // 300 rows are far more than one page can list, which forces the line that counts the
        // rest.
        for (int i = 0; i < 300; ++i)
            s.rows.push_back(lab::sessionRow("H-3", 3000, 5, 0));
        QVERIFY(form.openSessionBytes("viel.betaspek", sessionio::toJson(s)));
        const QString path = dir.filePath("viel.pdf");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(dataexport::recordPdf(form.lab().experiment(), dataexport::settingsOf(form.lab().experiment())));
        f.close();
        QCOMPARE(pdfPages(path), 1);
        const QString text = pdfText(path);
        // The number is left open because it depends on how many rows the layout fits. As this
        // text must be found, it also shows that the extraction worked before the next two checks
        // look for missing texts.
        QVERIFY(QRegularExpression("… und \\d+ weitere Messungen").match(text).hasMatch());
        QVERIFY(!text.contains("Kurie-Diagramm"));
        QVERIFY(!text.contains("Emax ="));
    }
};

// Supplies main() with the application object the widgets need. The .moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
