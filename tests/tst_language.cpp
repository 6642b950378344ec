// The program in each of its languages: no German text left in another
// language (and no English one in German) in any widget, dialog, tooltip or
// accessible name, nor in what is drawn (plots, formulas, sketch, tables),
// copied, saved as CSV or printed; Qt's own dialogs speak the same language;
// numbers follow the language; every caption of the window and its pages
// fits its control at every scale; Arabic runs right to left; a switch of
// language keeps every measurement.
#include "analysis.h"
#include "form_access.h"
#include "analysispage.h"
#include "dataexport.h"
#include "datapage.h"
#include "experiment.h"
#include "infopage.h"
#include "kurieplot.h"
#include "handout.h"
#include "labtools.h"
#include "lessonpage.h"
#include "lessonsettings.h"
#include "language.h"
#include "seriespage.h"
#include "session_cases.h"
#include "sessionfile.h"
#include "page_controls.h"
#include "shown_form.h"
#include "simulated_scan.h"
#include "unit1.h"
#include "formscale.h"
#include "unit1_controls.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTextDocument>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A paint device that keeps the text drawn on it and nothing else.
class TextRecorder : public QPaintDevice {
public:
    QStringList texts;

    QPaintEngine *paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 2000;
        case PdmHeight: return 2000;
        case PdmWidthMM: return 529;
        case PdmHeightMM: return 529;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(QStringList *texts) : QPaintEngine(QPaintEngine::AllFeatures), texts_(texts) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override { *texts_ << item.text(); }
        Type type() const override { return User; }

    private:
        QStringList *texts_;
    };
    mutable Engine engine_{&texts};
};

QString plainText(const QLabel *label)
{
    if (label->textFormat() == Qt::PlainText
        || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())))
        return label->text();
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

// Every text a widget and its children hold, shown or for assistive tools.
QStringList widgetTexts(QWidget *root)
{
    QStringList out;
    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    for (QWidget *w : all) {
        out << w->windowTitle() << w->toolTip() << w->statusTip() << w->whatsThis() << w->accessibleName()
            << w->accessibleDescription();
        if (auto *l = qobject_cast<QLabel *>(w))
            out << plainText(l);
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            out << b->text();
        if (auto *e = qobject_cast<QLineEdit *>(w))
            out << e->text() << e->placeholderText();
        if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                out << c->itemText(i);
        if (auto *s = qobject_cast<QSpinBox *>(w))
            out << s->prefix() << s->suffix() << s->specialValueText();
        if (auto *s = qobject_cast<QDoubleSpinBox *>(w))
            out << s->prefix() << s->suffix() << s->specialValueText();
        if (auto *t = qobject_cast<QTableView *>(w))
            for (int c = 0; c < t->model()->columnCount(); ++c) {
                out << t->model()->headerData(c, Qt::Horizontal).toString();
                for (int r = 0; r < t->model()->rowCount(); ++r)
                    out << t->model()->index(r, c).data().toString();
            }
        if (auto *m = qobject_cast<QMenu *>(w))
            for (QAction *a : m->actions())
                out << a->text() << a->toolTip() << a->statusTip();
    }
    out.removeAll(QString());
    return out;
}

QStringList drawnTexts(QWidget *w)
{
    TextRecorder recorder;
    w->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    return recorder.texts;
}

// Opens a modal dialog through open(), takes its texts and cancels it.
QStringList modalTexts(const std::function<void()> &open)
{
    QStringList texts;
    bool found = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || found)
            return;
        found = true;
        texts = widgetTexts(modal);
        if (auto *d = qobject_cast<QDialog *>(modal))
            d->reject();
        else
            modal->close();
    });
    poll.start();
    open();
    poll.stop();
    // A dialog shown with open() is there when open() returns: it does not
    // wait for its answer (the browser could not).
    if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()); d && !found) {
        found = true;
        texts = widgetTexts(d);
        d->reject();
    }
    if (!found)
        texts << QStringLiteral("(no dialog opened)");
    return texts;
}

// A translation file: each German source with its text in the language.
struct Entry {
    QString german, translated;
};

QList<Entry> translationEntries(const QString &lang)
{
    QList<Entry> entries;
    QFile file(QStringLiteral(BETA_I18N_DIR "/betaspektrometer_%1.ts").arg(lang));
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    Entry e;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            e.german = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            e.translated = xml.readElementText();
            entries << e;
        }
    }
    return entries;
}

QString translationOf(const QString &lang, const QString &german)
{
    for (const Entry &e : translationEntries(lang))
        if (e.german == german)
            return e.translated;
    return {};
}

// The Arabic translation of the one source that holds the piece.
QString arabicOf(const QString &germanPiece)
{
    QString found;
    for (const Entry &e : translationEntries(QStringLiteral("ar")))
        if (e.german.contains(germanPiece))
            found = found.isNull() ? e.translated : QStringLiteral("(more than one)");
    return found;
}

// Where each letter of a text laid out right to left stands: the x of its
// first glyph, or NaN for a letter without one (a direction mark).
QList<double> visualPositions(const QString &text)
{
    QTextLayout layout(text, QFont(QStringLiteral("Liberation Sans"), 12));
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    QList<double> xs;
    for (int i = 0; i < text.size(); ++i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        xs << (runs.isEmpty() || runs.front().positions().isEmpty() ? qQNaN() : runs.front().positions().front().x());
    }
    return xs;
}

// A source text as a pattern: placeholders stand for anything, the text
// found as whole words.
QRegularExpression patternOf(const QString &text)
{
    const QStringList pieces = text.split(QRegularExpression(QStringLiteral("%\\d")));
    QStringList escaped;
    for (const QString &p : pieces)
        escaped << QRegularExpression::escape(p);
    return QRegularExpression(QStringLiteral("(?<!\\w)") + escaped.join(QStringLiteral(".*?")) + QStringLiteral("(?!\\w)"),
                              QRegularExpression::UseUnicodePropertiesOption);
}

// Texts of the wrong language: in German, English ones (the English
// translation's texts and a few words); in any other language, German ones
// (the sources its translation replaced, German words, umlauts). A word or
// letter the language itself uses is never wrong in it ("Punkt" in Polish,
// "ö" in Turkish).
class Leaks {
public:
    Leaks(const QString &shownLanguage)
    {
        const bool german = shownLanguage == QLatin1String("de");
        const QList<Entry> entries = translationEntries(german ? QStringLiteral("en") : shownLanguage);
        // "Start" is a German source and the English of "Starten": not wrong.
        QSet<QString> right;
        QString ownTexts;
        for (const Entry &e : entries) {
            right.insert(german ? e.german : e.translated);
            ownTexts += (german ? e.german : e.translated) + QLatin1Char('\n');
        }
        for (const Entry &e : entries) {
            const QString wrong = german ? e.translated : e.german;
            if (e.german == e.translated || right.contains(wrong))
                continue;
            exact_ << wrong;
            // Short texts only as a whole: "bis", "Nr.", "to" occur inside others.
            if (wrong.size() >= 8)
                patterns_ << patternOf(wrong);
        }
        const char *const germanWords[] = {"der",       "die",       "das",      "und",        "nicht",    "ist",
                                      "mit",       "für",       "von",      "bis",        "oder",     "eine",
                                      "Messung",   "Messungen", "Messreihe", "Präparat",  "Zählrohr", "Zählrate",
                                      "Nullrate",  "Datei",     "Stellung", "Auswertung", "Anpassung", "Spektrum",
                                      "Impulse",   "Punkt",     "Punkte",   "Schritt",    "Grenze",   "Diagramm",
                                      "Tabelle",   "Sitzung",   "Drucken",  "Speichern",  "Öffnen",   "Kopieren",
                                      "Löschen",   "Daten",     "Ende",     "Jahre",      "Tage",     "Stunden",
                                      "Minuten",   "Uhr",       "Magnetfeld", "Zähler",   "Messzeit", "netto",
                                      "gemessen",  "erwartet",  "Abbrechen", "zufällig",  "Ja",       "Nein"};
        const char *const englishWords[] = {"the",    "and",    "of",     "with",    "Source", "Series", "Close",
                                            "File",   "Save",   "Open",   "Cancel",  "Yes",    "No",     "Data",
                                            "Counter", "Background", "measurement", "Look in:", "File name:"};
        const auto addWord = [&](const char *w) {
            const QRegularExpression word = patternOf(QString::fromUtf8(w));
            if (!word.match(ownTexts).hasMatch())
                words_ << word;
        };
        if (german)
            for (const char *w : englishWords)
                addWord(w);
        else
            for (const char *w : germanWords)
                addWord(w);
        if (!german)
            for (const QChar c : QStringLiteral("äöüÄÖÜß"))
                if (!ownTexts.contains(c))
                    umlauts_ += c;
    }

    bool loaded() const { return !exact_.isEmpty(); }

    // Why the text is of the wrong language, or nothing.
    QString problem(const QString &text) const
    {
        for (const QChar c : umlauts_)
            if (text.contains(c))
                return QStringLiteral("umlaut");
        if (exact_.contains(text))
            return QStringLiteral("a text of the other language");
        for (const QRegularExpression &p : patterns_)
            if (p.match(text).hasMatch())
                return QStringLiteral("holds \"%1\"").arg(p.pattern());
        for (const QRegularExpression &p : words_)
            if (p.match(text).hasMatch())
                return QStringLiteral("word %1").arg(p.pattern());
        return {};
    }

    // All the wrong texts, each with its reason, one per line.
    QString check(const QStringList &texts) const
    {
        QStringList found;
        for (const QString &t : texts)
            if (const QString why = problem(t); !why.isEmpty())
                found << QStringLiteral("\"%1\": %2").arg(t, why);
        found.removeDuplicates();
        return found.join(QLatin1Char('\n'));
    }

private:
    QStringList exact_;
    QList<QRegularExpression> patterns_, words_;
    QString umlauts_;
};

// A piece of a compound control (a table's scroll bar, a spin box's edit).
bool partOfAControl(const QWidget *w, const QWidget *page)
{
    for (const QWidget *p = w->parentWidget(); p && p != page; p = p->parentWidget())
        if (p->inherits("QAbstractScrollArea") || p->inherits("QAbstractSpinBox") || p->inherits("QComboBox"))
            return true;
    return false;
}

enum class Content { Measured, Background, Hidden, Empty };

lab::Session sessionWith(Content content)
{
    lab::Session s;
    s.nuclide = "P-32";
    s.position = 1000;
    s.measuringSeconds = 10;
    if (content == Content::Empty)
        return s;
    std::vector<int> positions;
    const std::vector<int> reached = lab::reachedPositions("P-32");
    for (std::size_t i = 0; i < reached.size(); i += 60)
        positions.push_back(reached[i]);
    s.rows = lab::simulateScan("P-32", 7, positions, 10);
    if (content == Content::Background) {
        s.options.background = true;
        s.rows.push_back(lab::sessionRow("P-32", 1000, 60, 31, true));
    }
    s.options.hidden = content == Content::Hidden;
    for (std::size_t i = 0; i < s.rows.size(); ++i)
        s.rows[i].number = int(i + 1);
    return s;
}

// The window with the session loaded and every page built.
std::unique_ptr<TForm1> formWith(Content content)
{
    auto form = std::make_unique<TForm1>();
    TForm1Test::timer(*form)->blockSignals(true);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    if (!form->openSessionBytes(QStringLiteral("Stunde.betaspek"), sessionio::toJson(sessionWith(content))))
        return nullptr;
    form->infoPage();
    form->dataPage();
    form->seriesPage();
    form->analysisPage();
    return form;
}

// Every text of the window, its pages, dialogs, files and printout.
QStringList everyText(TForm1 &form, Content content)
{
    QStringList texts = widgetTexts(&form);
    texts << drawnTexts(&form);
    const std::pair<QWidget *, PageId> pages[] = {
        {ui(form).Panel5, PageId::Info},
        {ui(form).Panel6, PageId::Data},
        {ui(form).seriesPanel, PageId::Series},
        {ui(form).analysisPanel, PageId::Analysis},
    };
    for (const auto &[panel, page] : pages) {
        form.openPage(page);
        QCoreApplication::processEvents();
        texts << drawnTexts(panel);
        panel->hide();
    }

    // Saved, copied and printed.
    const dataexport::Settings settings = dataexport::settingsOf(form.lab().experiment());
    const QString csv = QString::fromUtf8(dataexport::csv(form.lab().experiment(), settings, QLocale()));
    texts << csv.split(QRegularExpression(QStringLiteral("[;,\\r\\n]")), Qt::SkipEmptyParts);
    texts << form.seriesPage()->copyText().split(QRegularExpression(QStringLiteral("[\\t\\n]")), Qt::SkipEmptyParts);
    {
        TextRecorder record;
        QPainter p(&record);
        dataexport::paintRecord(p, QRectF(0, 0, 1000, 1414), form.lab().experiment(), settings);
        p.end();
        texts << record.texts;
    }

    // The dialogs the window opens itself (tests elsewhere replace them).
    if (content != Content::Empty) {
        form.openPage(PageId::Series);
        texts << modalTexts([&] { form.seriesPage()->clearButton()->click(); });
        texts << modalTexts([&] { form.openSessionBytes(QStringLiteral("b.betaspek"), sessionio::toJson(sessionWith(content))); });
        form.closePage();
    }
    texts << modalTexts([&] { form.openSessionBytes(QStringLiteral("kaputt.betaspek"), QByteArray("{")); });
    // Asks for the sample to hide, or whether to reveal it.
    texts << modalTexts([&] { TForm1Test::toggleUnknownSample(form); });
    texts << modalTexts([&] { TForm1Test::save(form); });

    // The teacher's lesson page, and its handout with every setting it names.
    form.showLessonPage();
    QStringList lessonPage = widgetTexts(form.lessonPage());
    // Each language is offered by its own name, as in the window menu.
    for (const QString &lang : programLanguages())
        lessonPage.removeAll(languageOwnName(lang));
    texts << lessonPage;
    form.lessonPage()->close();
    for (const char *query : {"task=placeholder&position=900&time=20&page=daten&lang=de&colors=projector&sound=on"
                              "&apparatus=real&seed=klasse-7&lock=nuclide,field,time,apparatus,lang,colors"
                              "&hide=auswertung,curve,spectrum,daten,scan,background",
                              "nuclide=Cs-137&colors=classic&sound=off&apparatus=ideal&page=messreihe"}) {
        LessonSettings lesson = readLessonQuery(QString::fromLatin1(query)).settings;
        if (QString::fromLatin1(query).startsWith(QLatin1String("task=")))
            lesson.hiddenNuclide = "Y-90";
        lesson.language.clear();  // the handout in the language shown
        const lesson::Handout handout = lesson::handoutOf(lesson, QStringLiteral("https://schule.example/beta/"));
        texts << handout.title << handout.task << handout.settings;
    }
    texts << modalTexts([&] {
        form.openSessionBytes(QStringLiteral("x.betaspek"),
                              sessionio::toJson(lessonSession(readLessonQuery(QStringLiteral("lock=nuclide")).settings))
                                  .replace("\"nuclide\"\n", "\"ruler\"\n"));
    });

    // Every message about a bad session file.
    for (const cases::File &bad : cases::badFiles())
        texts << sessionio::openProblem(QStringLiteral("x.betaspek"), sessionio::fromJson(bad.bytes).problem);
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(Content)

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        TForm1Test::uninstallLanguage();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void onlyTheProgramsLanguages()
    {
        QCOMPARE(programLanguages(), QStringList({"de", "en", "tr", "ar", "uk", "ru", "pl"}));
        QVERIFY(isProgramLanguage(systemLanguage()));
        QVERIFY(installLanguage(QStringLiteral("en")));
        const QLocale before;
        for (const char *other : {"fr", "", "EN", "de_DE", "ar_SY", "zz"}) {
            QVERIFY2(!installLanguage(QString::fromLatin1(other)), other);
            QCOMPARE(installedLanguage(), QStringLiteral("en"));
            QCOMPARE(QLocale(), before);
        }
    }

    // The program's texts and Qt's own follow the installed language, and so
    // do the numbers; with nothing installed the program is German.
    void textsAndNumbersFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("flux");
        QTest::addColumn<QString>("mass");
        QTest::addRow("none") << QString() << "Magnetfeldspektrometer für Betastrahlung" << "&Yes" << "0,0020"
                              << "31,9656786 u";
        QTest::addRow("de") << "de" << "Magnetfeldspektrometer für Betastrahlung" << "&Ja" << "0,0020"
                            << "31,9656786 u";
        QTest::addRow("en") << "en" << "Magnetic spectrometer for beta radiation" << "&Yes" << "0.0020"
                            << "31.9656786 u";
        // The others' titles from their translation files; Qt's "Yes" in
        // their words (not the English one left).
        for (const char *lang : {"tr", "uk", "ru", "pl"})
            QTest::addRow("%s", lang) << lang << translationOf(QString::fromLatin1(lang), QStringLiteral("Magnetfeldspektrometer für Betastrahlung"))
                                      << QString() << "0,0020" << "31,9656786 u";
        // Arabic writes the board's digits with a decimal point.
        QTest::addRow("ar") << "ar" << translationOf(QStringLiteral("ar"), QStringLiteral("Magnetfeldspektrometer für Betastrahlung"))
                            << QString() << "0.0020" << "31.9656786 u";
    }

    void textsAndNumbersFollowTheLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, title);
        QFETCH(QString, yes);
        QFETCH(QString, flux);
        QFETCH(QString, mass);
        QVERIFY(!title.isEmpty());
        if (!lang.isEmpty())
            QVERIFY(installLanguage(lang));
        TForm1 form;
        QCOMPARE(form.windowTitle(), title);
        QCOMPARE(ui(form).Edit1->text(), flux);
        QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        if (yes.isEmpty())
            QVERIFY2(box.button(QMessageBox::Yes)->text() != QLatin1String("&Yes")
                         && box.button(QMessageBox::Yes)->text() != QLatin1String("&Ja"),
                     qPrintable(box.button(QMessageBox::Yes)->text()));
        else
            QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
        QStringList labels;
        for (QLabel *l : form.dataPage()->findChildren<QLabel *>())
            labels << l->text();
        QVERIFY2(labels.contains(mass), qPrintable(labels.join(QStringLiteral(" | "))));
    }

    void noTextOfTheOtherLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<Content>("content");
        for (const QString &language : programLanguages()) {
            const QByteArray l = language.toLatin1();
            const char *lang = l.constData();
            QTest::addRow("%s, measured", lang) << language << Content::Measured;
            QTest::addRow("%s, background", lang) << language << Content::Background;
            QTest::addRow("%s, unknown sample", lang) << language << Content::Hidden;
            QTest::addRow("%s, empty series", lang) << language << Content::Empty;
        }
    }

    void noTextOfTheOtherLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(Content, content);
        QVERIFY(installLanguage(lang));
        const Leaks leaks(lang);
        QVERIFY(leaks.loaded());
        auto form = formWith(content);
        QVERIFY(form);
        const QStringList texts = everyText(*form, content);
        QVERIFY(texts.size() > 300);
        QVERIFY(!texts.contains(QStringLiteral("(no dialog opened)")));
        // Every dialog was cancelled: nothing changed.
        QCOMPARE(form->lab().experiment().series().rows().size(), sessionWith(content).rows.size());
        QCOMPARE(form->lab().state().options.hidden, content == Content::Hidden);
        const QString found = leaks.check(texts);
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }

    // The collection sees what is drawn, held, printed and asked: texts of
    // each place, and the check of the other language would catch them.
    void theCollectionSeesEveryPlace_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("de") << "de"
                            << QStringList{"Zählrate in 1/s", "Kurie-Diagramm: Phosphor (P-32)", "erwartet (Modell)",
                                           "14 Tage 6 Stunden", "Magnetfeldspektrometer für Betastrahlung", "Messprotokoll",
                                           "Alle Messungen der Messreihe löschen?", "Sitzung speichern", "Welches Präparat sollen die Schülerinnen und Schüler bestimmen?\nEs erscheint "
                                           "überall nur als „X“, bis Sie es aufdecken: Strg+Umschalt+U,\noder lange auf „Präparate“ drücken (mit der Maus: dort rechts klicken)."};
        QTest::addRow("en") << "en"
                            << QStringList{"Count rate in 1/s", "Kurie plot: Phosphorus P-32", "expected (model)",
                                           "14 days 6 hours", "Magnetic spectrometer for beta radiation",
                                           "Measurement record", "Delete all measurements of the series?",
                                           "Save session", "Magnetic field"};
    }

    void theCollectionSeesEveryPlace()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, expected);
        QVERIFY(installLanguage(lang));
        auto form = formWith(Content::Measured);
        QVERIFY(form);
        const QStringList texts = everyText(*form, Content::Measured);
        for (const QString &e : expected)
            QVERIFY2(texts.contains(e), qPrintable(e));
        QVERIFY(!texts.contains(QStringLiteral("(no dialog opened)")));
        const Leaks other(lang == QLatin1String("en") ? QStringLiteral("de") : QStringLiteral("en"));
        for (const QString &e : expected)
            QVERIFY2(!other.problem(e).isEmpty(), qPrintable(e));
    }

    // Every caption of the pages fits its control, in every language, and
    // every control lies inside its page: with the pages made in the
    // language, and with pages made in another that switched to it where
    // they stand.
    void pageCaptionsFit_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("madeIn");
        for (const QString &lang : programLanguages()) {
            QTest::addRow("%s", qPrintable(lang)) << lang << lang;
            const QString other = lang == QLatin1String("de") ? QStringLiteral("ar") : QStringLiteral("de");
            QTest::addRow("%s, switched from %s", qPrintable(lang), qPrintable(other)) << lang << other;
        }
    }

    void pageCaptionsFit()
    {
        QFETCH(QString, lang);
        QFETCH(QString, madeIn);
        QVERIFY(installLanguage(madeIn));
        auto form = formWith(Content::Background);
        QVERIFY(form);
        form->setLanguage(lang);
        QCOMPARE(installedLanguage(), lang);
        for (QWidget *page : {static_cast<QWidget *>(form->infoPage()), static_cast<QWidget *>(form->dataPage()),
                              static_cast<QWidget *>(form->seriesPage()), static_cast<QWidget *>(form->analysisPage())}) {
            for (QWidget *w : page->findChildren<QWidget *>()) {
                if (!w->isVisibleTo(page) || qobject_cast<QMenu *>(w) || partOfAControl(w, page))
                    continue;
                const QString name = QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()),
                                                                 w->accessibleName());
                QVERIFY2(w->parentWidget()->rect().contains(w->geometry()),
                         qPrintable(QStringLiteral("%1 %2 at %3,%4 %5x%6 outside its parent %7x%8: %9")
                                        .arg(name, w->objectName())
                                        .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                                        .arg(w->parentWidget()->width()).arg(w->parentWidget()->height())
                                        .arg(qobject_cast<QLabel *>(w) ? plainText(static_cast<QLabel *>(w)) : QString())));
                const QFontMetrics fm = w->fontMetrics();
                if (auto *l = qobject_cast<QLabel *>(w)) {
                    if (l->wordWrap())
                        QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(name + ": " + plainText(l)));
                    else
                        QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(name + ": " + plainText(l)));
                } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
                    QVERIFY2(fm.horizontalAdvance(b->text()) <= b->width() - 6, qPrintable(name + ": " + b->text()));
                } else if (auto *c = qobject_cast<QComboBox *>(w)) {
                    QVERIFY2(c->sizeHint().width() <= c->width(), qPrintable(name));
                }
            }
        }
    }

    // Every caption of the window's table, measured with its control's
    // font against its control, in every language and at every scale the
    // window can take: none is cut, and a label that grew for its text
    // neither leaves its panel nor runs into a neighbour.
    void windowCaptionsFit_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<double>("scale");
        for (const QString &lang : programLanguages())
            for (const double scale : {FormScale::MinimumScale, 0.8, 1.0, 1.37, 2.0})
                QTest::addRow("%s at %g", qPrintable(lang), scale) << lang << scale;
    }

    void windowCaptionsFit()
    {
        QFETCH(QString, lang);
        QFETCH(double, scale);
        QVERIFY(installLanguage(lang));
        TForm1 form;
        TForm1Test::timer(form)->blockSignals(true);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(TForm1::DesignSize * scale);
        QTRY_VERIFY2(std::abs(TForm1Test::scaling(form)->scale() - scale) < 0.002,
                     qPrintable(QString::number(TForm1Test::scaling(form)->scale())));
        QStringList cut;
        for (const ControlRow &row : TForm1Definition()) {
            auto *w = form.findChild<QWidget *>(QString::fromUtf8(row.objectName));
            QVERIFY(w);
            const QFontMetrics fm = w->fontMetrics();
            const QString name = QString::fromUtf8(row.objectName);
            if (auto *l = qobject_cast<QLabel *>(w); l && !l->text().isEmpty()) {
                if (fm.horizontalAdvance(l->text()) > l->width())
                    cut << QStringLiteral("%1 \"%2\": %3 > %4").arg(name, l->text()).arg(fm.horizontalAdvance(l->text())).arg(l->width());
                // Top-aligned: the ink below the line must stay inside too.
                if ((l->alignment() & Qt::AlignTop) && fm.ascent() + fm.boundingRect(l->text()).bottom() >= l->height())
                    cut << QStringLiteral("%1 \"%2\": its letters reach below the label").arg(name, l->text());
                if (!l->parentWidget()->rect().contains(l->geometry()))
                    cut << QStringLiteral("%1 \"%2\" leaves its panel").arg(name, l->text());
                for (QWidget *other : l->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                    if (other != l && other->isVisibleTo(&form) && l->isVisibleTo(&form)
                        && (qobject_cast<QAbstractButton *>(other) || qobject_cast<QLineEdit *>(other)
                            || (qobject_cast<QLabel *>(other) && !static_cast<QLabel *>(other)->text().isEmpty()))
                        && other->geometry().intersects(l->geometry()))
                        cut << QStringLiteral("%1 \"%2\" runs into %3").arg(name, l->text(), other->objectName());
            } else if (auto *b = qobject_cast<QPushButton *>(w)) {
                if (fm.horizontalAdvance(b->text()) > b->width() - 6)
                    cut << QStringLiteral("%1 \"%2\": %3 > %4").arg(name, b->text()).arg(fm.horizontalAdvance(b->text())).arg(b->width() - 6);
            } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
                // A radio button or check box: the room the style leaves
                // its text beside the mark.
                QStyleOptionButton opt;
                opt.initFrom(b);
                opt.text = b->text();
                const QRect room = b->style()->subElementRect(
                    qobject_cast<QRadioButton *>(b) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
                if (fm.horizontalAdvance(b->text()) > room.width())
                    cut << QStringLiteral("%1 \"%2\": %3 > %4").arg(name, b->text()).arg(fm.horizontalAdvance(b->text())).arg(room.width());
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // Arabic runs right to left: the window, its pages and dialogs, and the
    // controls' inner layout. The apparatus is physics and is not mirrored:
    // its picture is the same pixels as in German, the field's slider grows
    // to the right.
    void arabicRunsRightToLeft()
    {
        const auto pathPicture = [](TForm1 &form) {
            form.show();
            (void)QTest::qWaitForWindowExposed(&form);
            ui(form).ScrollBar1->setValue(1200);
            QCoreApplication::processEvents();
            return ui(form).PaintBox1->grab().toImage();
        };
        // English, as its field's word is drawn like Arabic's (German's is
        // the classic bitmap).
        QVERIFY(installLanguage(QStringLiteral("en")));
        TForm1 english;
        TForm1Test::timer(english)->blockSignals(true);
        english.lab().chooseNuclide("P-32");
        const QImage englishPicture = pathPicture(english);
        QCOMPARE(english.layoutDirection(), Qt::LeftToRight);

        QVERIFY(installLanguage(QStringLiteral("ar")));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        TForm1 arabic;
        TForm1Test::timer(arabic)->blockSignals(true);
        arabic.lab().chooseNuclide("P-32");
        QCOMPARE(arabic.layoutDirection(), Qt::RightToLeft);
        // The same pixels, but for the word "Magnetfeld" in the corner
        // (above the field's sign, which starts at y 58).
        const QImage arabicPicture = pathPicture(arabic);
        QCOMPARE(arabicPicture.size(), englishPicture.size());
        QCOMPARE(arabicPicture.copy(0, 58, arabicPicture.width(), arabicPicture.height() - 58),
                 englishPicture.copy(0, 58, englishPicture.width(), englishPicture.height() - 58));
        QVERIFY(arabicPicture != englishPicture);
        QCOMPARE(ui(arabic).ScrollBar1->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(ui(arabic).Button1->layoutDirection(), Qt::RightToLeft);
        for (QLabel *l : arabic.infoPage()->findChildren<QLabel *>())
            QCOMPARE(l->layoutDirection(), Qt::RightToLeft);
        QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No, &arabic);
        QCOMPARE(box.layoutDirection(), Qt::RightToLeft);

        // Back to German: left to right again.
        QVERIFY(installLanguage(QStringLiteral("de")));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // Formulas, units, options and file endings inside Arabic sentences read
    // left to right, each in one piece; several in one text follow each
    // other from right to left, as the sentence does.
    void arabicKeepsLatinPartsLeftToRight_data()
    {
        QTest::addColumn<QString>("german");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("parts");
        QTest::addRow("the counter's scatter √(N/2), not √N") << "seine Anzeige N streut" << QStringList() << QStringList{"√(N/2)", "√N"};
        QTest::addRow("the daughter's charge Z′") << "Kernladungszahl des Tochterkerns" << QStringList() << QStringList{"Z′"};
        QTest::addRow("the Kurie formulas") << "Im Kurie-Diagramm steht" << QStringList()
                                            << QStringList{"K = √(N / (p · (E + E₀) · F(E)))", "p = √(E² + 2 · E · E₀)", "F(E)",
                                                           "K = √k · (Emax − E)"};
        QTest::addRow("the option --help") << "Mehr mit --help." << QStringList{"betaspektrometer", "?"} << QStringList{"--help"};
        QTest::addRow("the file ending .betaspek") << "(.betaspek)" << QStringList() << QStringList{".betaspek"};
        QTest::addRow("the real apparatus, each value apart") << "real: Zählrohrfenster" << QStringList{"2.0", "5.0", "100", "370"}
                                                              << QStringList{"mg/cm²", "Δp/p 5.0 %", "µs", "kBq"};
        QTest::addRow("a rate with its unit") << "Das Zählrohr zeigt auch ohne Elektronen" << QStringList{"0.1", "80", "72"}
                                              << QStringList{"0.1 1/s", "80 1/s", "72 1/s"};
    }

    void arabicKeepsLatinPartsLeftToRight()
    {
        QFETCH(QString, german);
        QFETCH(QStringList, args);
        QFETCH(QStringList, parts);
        QString text = arabicOf(german);
        for (const QString &a : args)
            text = text.arg(a);
        if (Qt::mightBeRichText(text)) {
            QTextDocument doc;
            doc.setHtml(text);
            text = doc.toPlainText();
        }
        QVERIFY2(!text.isEmpty() && !text.startsWith(QLatin1Char('(')), qPrintable(text));
        const QList<double> xs = visualPositions(text);
        double leftOfTheOneBefore = qInf();
        qsizetype from = 0;
        for (const QString &part : parts) {
            const qsizetype at = text.indexOf(part, from);
            QVERIFY2(at >= 0, qPrintable(part + QStringLiteral(" in ") + text));
            from = at + part.size();
            double left = qInf(), right = -qInf(), previous = -qInf();
            for (qsizetype i = at; i < at + part.size(); ++i) {
                if (qIsNaN(xs[i]))
                    continue;
                QVERIFY2(xs[i] > previous, qPrintable(QStringLiteral("\"%1\" of \"%2\" does not read left to right").arg(text[i], part)));
                previous = xs[i];
                left = std::min(left, xs[i]);
                right = std::max(right, xs[i]);
            }
            QVERIFY2(right < leftOfTheOneBefore, qPrintable(QStringLiteral("\"%1\" is not left of the part before it").arg(part)));
            leftOfTheOneBefore = left;
        }
    }

    // A switch of language while a user is at work, driven with the user's
    // keys and clicks: a scan set up on the Messreihe, the fit range moved on
    // the Kurie plot, a value typed into the apparatus dialog and not yet
    // applied, the keyboard in a field and the table scrolled. Every page
    // says its texts again where it stands: in every language each value is
    // found again in its widget, the focus, the scroll position and the open
    // dialog with its typed value stay, and no text of the other language is
    // left; closed and opened again, the pages show the same.
    void aSwitchKeepsWhatTheUserDid()
    {
        QVERIFY(installLanguage(QStringLiteral("de")));
        auto form = shownForm();
        QVERIFY(form);
        QTest::mouseClick(ui(*form).seriesButton, Qt::LeftButton);
        QVERIFY(form->seriesPage()->isVisible());
        pages::SeriesPage *series = form->seriesPage();
        pages::LabTools *tools = series->tools();
        auto *from = control<QSpinBox>(tools, "scanFromBox");
        auto *to = control<QSpinBox>(tools, "scanToBox");
        auto *step = control<QSpinBox>(tools, "scanStepBox");
        auto *time = control<QComboBox>(tools, "scanTimeBox");
        auto *speed = control<QComboBox>(tools, "scanSpeedBox");
        auto *background = control<QCheckBox>(tools, "backgroundCheckBox");
        auto *rate = control<QDoubleSpinBox>(tools, "backgroundRateBox");
        auto *seconds = control<QSpinBox>(tools, "backgroundSecondsBox");
        const auto type = [](QAbstractSpinBox *box, const QString &text) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, text);
        };
        const auto choose = [](QComboBox *box, int index) {
            box->setFocus();
            while (box->currentIndex() != index) {
                const int before = box->currentIndex();
                QTest::keyClick(box, index > before ? Qt::Key_Down : Qt::Key_Up);
                if (box->currentIndex() == before)
                    return false;
            }
            return true;
        };

        // Rows to scroll through and fit: a fast scan of 27 points.
        type(from, QStringLiteral("600"));
        type(to, QStringLiteral("1900"));
        type(step, QStringLiteral("50"));
        QVERIFY(choose(time, 0));
        QVERIFY(choose(speed, 1));
        QTest::mouseClick(control<QPushButton>(tools, "startScanButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!form->lab().state().scan.active, 60000);
        QCOMPARE(int(form->lab().experiment().series().rows().size()), 27);

        // The real apparatus, chosen in its dialog: it switches the
        // background on with the counter's own rate, which the user then
        // types over.
        form->showApparatusDialog();
        QPointer<QDialog> dialog = form->findChild<QDialog *>(QStringLiteral("apparatusDialog"));
        QVERIFY(dialog && dialog->isVisible());
        for (QRadioButton *b : dialog->findChildren<QRadioButton *>())
            if (b->text().startsWith(QStringLiteral("reale")))
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        QVERIFY(form->lab().state().apparatus.real());
        dialog->close();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        // The scan as set up now, and the background.
        type(from, QStringLiteral("700"));
        type(step, QStringLiteral("250"));
        type(to, QStringLiteral("1950"));
        QVERIFY(choose(time, 2));  // 15 s
        QVERIFY(choose(speed, 1));  // Zeitraffer
        QVERIFY(background->isChecked());  // the real apparatus' counter has a background
        type(rate, QStringLiteral("2,5"));
        type(seconds, QStringLiteral("45"));
        const lab::ExperimentState &state = form->lab().state();
        QCOMPARE(state.scanPlan.from, 700);
        QCOMPARE(state.scanPlan.step, 250);
        QCOMPARE(state.scanPlan.to, 1950);
        QCOMPARE(state.scanPlan.timeOption, 2);
        QVERIFY(state.scanPlan.fast);
        QVERIFY(state.options.background);
        QCOMPARE(state.options.backgroundRate, 2.5);
        QCOMPARE(state.backgroundSeconds, 45);

        // The fit range moved with the keys on the Kurie plot.
        QTest::mouseClick(series->analysisButton(), Qt::LeftButton);
        pages::AnalysisPage *analysis = form->analysisPage();
        QVERIFY(analysis->isVisible());
        const lab::FitRange automatic = form->lab().experiment().analysis().range;
        for (const auto &[key, modifier] : std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifier>>{
                 {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier},
                                            {Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier},
                                            {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Left, Qt::ShiftModifier},
                                            {Qt::Key_Right, Qt::ShiftModifier}})
            QTest::keyClick(analysis->plot(), key, modifier);
        const lab::FitRange range = form->lab().experiment().analysis().range;
        QVERIFY(range.lo > automatic.lo && range.hi < automatic.hi);
        QTest::mouseClick(ui(*form).closeAnalysisButton, Qt::LeftButton);
        QVERIFY(!analysis->isVisible());

        // The keyboard in a field of the Messreihe, the table scrolled.
        step->setFocus();
        QAbstractItemView *table = series->table();
        table->verticalScrollBar()->setValue(5);
        QCOMPARE(table->verticalScrollBar()->value(), 5);
        QWidget *focused = form->focusWidget();
        QVERIFY(focused == step || step->isAncestorOf(focused));

        // The dialog open again, a value typed into it and not applied.
        form->showApparatusDialog();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QDoubleSpinBox *thickness = nullptr;
        for (QDoubleSpinBox *b : dialog->findChildren<QDoubleSpinBox *>())
            if (b->accessibleName().startsWith(QStringLiteral("Zählrohrfenster")))
                thickness = b;
        QVERIFY(thickness && thickness->isEnabled());
        const double appliedThickness = state.apparatus.windowThickness;
        type(thickness, QStringLiteral("3,5"));
        QCOMPARE(thickness->text(), QStringLiteral("3,5"));
        QCOMPARE(state.apparatus.windowThickness, appliedThickness);
        QWidget *typedIn = dialog->focusWidget();
        QCOMPARE(form->focusWidget(), focused);

        const auto number = [](double v, int decimals) { return QLocale().toString(v, 'f', decimals); };
        // The values where they were typed, in the language's numbers.
        const auto valuesShown = [&]() -> QString {
            QStringList wrong;
            const auto expect = [&wrong](bool ok, const QString &what) {
                if (!ok)
                    wrong << what;
            };
            expect(from->value() == 700 && to->value() == 1950 && step->value() == 250, QStringLiteral("scan fields"));
            expect(time->currentIndex() == 2 && time->currentText().contains(QStringLiteral("15")), time->currentText());
            expect(speed->currentIndex() == 1, speed->currentText());
            expect(background->isChecked(), QStringLiteral("background"));
            expect(rate->value() == 2.5 && rate->text().contains(number(2.5, 2)), rate->text());
            expect(seconds->value() == 45 && seconds->text().startsWith(QStringLiteral("45")), seconds->text());
            QLabel *rangeLabel = nullptr;
            for (QLabel *l : form->analysisPage()->findChildren<QLabel *>())
                if (l->text().contains(number(range.lo, 3)) && l->text().contains(number(range.hi, 3)))
                    rangeLabel = l;
            expect(rangeLabel, QStringLiteral("fit range %1 to %2").arg(number(range.lo, 3), number(range.hi, 3)));
            return wrong.join(QStringLiteral(", "));
        };
        QVERIFY2(valuesShown().isEmpty(), qPrintable(valuesShown()));

        QSignalSpy shown(&form->lab(), &ObservedLab::changed);
        for (const char *lang : {"tr", "ar", "uk", "ru", "pl", "en", "de"}) {
            const QString language = QString::fromLatin1(lang);
            form->setLanguage(language);
            QCOMPARE(installedLanguage(), language);
            // One announcement, and the window speaks the language when it returns.
            QCOMPARE(shown.count(), 1);
            QCOMPARE(shown.constLast().at(0).value<LabChange>().shown.language, language);
            QCOMPARE(form->lab().presentation().language, language);
            shown.clear();
            QCOMPARE(form->layoutDirection(), language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
            QCOMPARE(series->layoutDirection(), form->layoutDirection());
            QCOMPARE(form->seriesPage(), series);
            QCOMPARE(form->analysisPage(), analysis);
            QCOMPARE(form->focusWidget(), focused);
            QCOMPARE(table->verticalScrollBar()->value(), 5);
            QVERIFY(dialog && dialog->isVisible());
            QCOMPARE(dialog->focusWidget(), typedIn);
            QCOMPARE(thickness->text(), number(3.5, 1));
            QCOMPARE(state.apparatus.windowThickness, appliedThickness);
            QVERIFY2(valuesShown().isEmpty(), qPrintable(valuesShown()));
            QCOMPARE(form->lab().experiment().analysis().range.lo, range.lo);
            QCOMPARE(form->lab().experiment().analysis().range.hi, range.hi);
            const Leaks leaks(language);
            QVERIFY(leaks.loaded());
            const QString leaked = leaks.check(widgetTexts(form.get()) + drawnTexts(ui(*form).seriesPanel));
            QVERIFY2(leaked.isEmpty(), qPrintable(leaked));
            // The toolkit's own copy of the change, posted to each window,
            // changes nothing more.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            QCOMPARE(shown.count(), 0);
            QCOMPARE(thickness->text(), number(3.5, 1));
        }

        // Closed and opened again, each page shows the same, in the language
        // shown now.
        dialog->close();
        form->setLanguage(QStringLiteral("uk"));
        const Leaks leaks(QStringLiteral("uk"));
        const std::pair<QPushButton *, QPushButton *> openAndClose[] = {
            {ui(*form).Button2, ui(*form).Button5},
            {ui(*form).Button4, ui(*form).Button6},
            {ui(*form).seriesButton, ui(*form).closeSeriesButton},
        };
        QTest::mouseClick(ui(*form).closeSeriesButton, Qt::LeftButton);
        for (const auto &[open, close] : openAndClose) {
            QTest::mouseClick(open, Qt::LeftButton);
            QVERIFY(form->shownPage());
            QWidget *panel = close->parentWidget();
            const QString leaked = leaks.check(widgetTexts(panel) + drawnTexts(panel));
            QVERIFY2(leaked.isEmpty(), qPrintable(leaked));
            if (close != ui(*form).closeSeriesButton)
                QTest::mouseClick(close, Qt::LeftButton);
        }
        QTest::mouseClick(series->analysisButton(), Qt::LeftButton);
        QCOMPARE(form->shownPage(), std::optional<PageId>(PageId::Analysis));
        QVERIFY2(valuesShown().isEmpty(), qPrintable(valuesShown()));
        QVERIFY(leaks.check(widgetTexts(ui(*form).analysisPanel)).isEmpty());
        form->showApparatusDialog();
        QCOMPARE(form->findChild<QDialog *>(QStringLiteral("apparatusDialog")), dialog.data());
        QVERIFY(leaks.check(widgetTexts(dialog)).isEmpty());
    }

    // The window menu's "Sprache" switches while the program runs: every
    // text follows, and the series, the field, the nuclide and a running
    // measurement stay as they were.
    void aSwitchKeepsEveryMeasurement()
    {
        QVERIFY(installLanguage(QStringLiteral("de")));
        auto form = formWith(Content::Measured);
        QVERIFY(form);
        form->openPage(PageId::Series);
        form->lab().setField(1500);
        form->lab().start();
        TForm1Test::tick(*form);
        const auto rowsBefore = form->lab().experiment().series().rows().size();
        const int counted = form->lab().state().measurement.PulseCount;
        const int ticks = form->lab().state().measurement.TickCount;
        for (const char *lang : {"tr", "ar", "uk", "ru", "pl", "en", "de"}) {
            const QString language = QString::fromLatin1(lang);
            form->setLanguage(language);
            QCOMPARE(installedLanguage(), language);
            const QString title = language == QLatin1String("de") ? QStringLiteral("Magnetfeldspektrometer für Betastrahlung")
                                                                  : translationOf(language, QStringLiteral("Magnetfeldspektrometer für Betastrahlung"));
            QCOMPARE(form->windowTitle(), title);
            QCOMPARE(form->lab().experiment().series().rows().size(), rowsBefore);
            QCOMPARE(form->lab().state().field.position, 1500);
            QVERIFY(form->lab().state().measurement.running);
            QCOMPARE(form->lab().state().measurement.PulseCount, counted);
            QCOMPARE(form->lab().state().measurement.TickCount, ticks);
            QCOMPARE(form->shownPage(), std::optional<PageId>(PageId::Series));
            QVERIFY(form->seriesPage()->isVisible());
            // The page, where it stands, speaks the language, with every row.
            QCOMPARE(form->seriesPage()->table()->model()->rowCount(), int(rowsBefore));
            const Leaks leaks(language);
            QVERIFY2(leaks.check(widgetTexts(form.get())).isEmpty(), qPrintable(leaks.check(widgetTexts(form.get()))));
        }
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
