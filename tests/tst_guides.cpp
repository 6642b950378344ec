// The teachers' guides (docs/lehrkraefte.md, docs/teachers.md) against the
// program: every number they quote that the program gives is the one its
// code computes (tools/guidenumbers.h), in German with decimal commas and in
// English with decimal points; their task code is one the program takes;
// they name every language and command-line option the program has; their
// links reach a heading; and both have the same sections.

#include "commandline.h"
#include "guidenumbers.h"
#include "language.h"
#include "lessonsettings.h"
#include "nuclides.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cstdio>

namespace {

// Reads a file given by its path below the source directory. A file that cannot be opened gives an
// empty string, the same as an empty file, so initTestCase() checks both guides for text before
// the phrases are looked up.
QString readSource(const QString &path)
{
    // The macro must expand to a string literal, because the preprocessor joins it with the slash.
    QFile f(QStringLiteral(BETA_SOURCE_DIR "/") + path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Decoded as UTF-8, since the phrases searched for contain signs such as ³², √ and −.
    return QString::fromUtf8(f.readAll());
}

// Line breaks and runs of spaces as one space, so that a phrase may wrap.
QString flattened(const QString &text)
{
    // simplified() also trims both ends. The phrase and the guide must both go through here, or a
    // doubled space in one of them would hide a match.
    return text.simplified();
}

// One guide: its path below the source directory and the decimal sign its language writes.
struct Guide {
    const char *path;
    char decimal;
};
const Guide German{"docs/lehrkraefte.md", ','};
const Guide English{"docs/teachers.md", '.'};

// The program's numbers by key, for example "q.P-32". initTestCase() fills the table before the
// tests run, and filled() looks the keys up; the data functions store phrases with the keys still
// in them.
QHash<QString, guide::Number> computed;

// "{key}" replaced by the number as the guide's language writes it.
QString filled(QString phrase, char decimal)
{
    // Captures what stands between a brace and the next closing one: "{q.P-32}" gives "q.P-32".
    static const QRegularExpression key(QStringLiteral("\\{([^}]+)\\}"));
    QRegularExpressionMatch m;
    // Searches again from the start after each replacement, because the text's length has changed
    // and earlier positions no longer hold. In "Q = {q.P-32} MeV" the match starts at 4 and is 8
    // characters long, braces included.
    while ((m = key.match(phrase)).hasMatch()) {
        const QString name = m.captured(1);
        // An unknown key turns the whole phrase into a message naming it, so that the failed
        // search in the guide reports which key is missing.
        if (!computed.contains(name))
            return QStringLiteral("<no number %1>").arg(name);
        phrase.replace(m.capturedStart(), m.capturedLength(),
                       QString::fromStdString(computed.value(name).text(decimal)));
    }
    return phrase;
}

// A number as the nuclide table holds it: "1.71", "0.6063".
QString tableNumber(double v, char decimal)
{
    char buffer[32];
    // %g writes up to six significant digits without trailing zeros, so 1.710 becomes "1.71", as a
    // person would write it in the table.
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return QString::fromLatin1(buffer).replace(QLatin1Char('.'), QLatin1Char(decimal));
}

// GitHub's anchor of a heading: lower case, letters, digits, hyphens and
// underscores kept, spaces as hyphens, everything else dropped; a repeated
// anchor gets -1, -2, ...
QSet<QString> anchors(const QString &markdown)
{
    QSet<QString> out;
    // How often each base anchor has occurred so far; the suffix of a repeated heading comes from
    // this.
    QHash<QString, int> seen;
    // Inside a fenced code block a line starting with # is code, such as a shell comment, and not
    // a heading.
    bool fence = false;
    for (const QString &line : markdown.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("```")))
            fence = !fence;
        if (fence || !line.startsWith(QLatin1Char('#')))
            continue;
        // Drops the leading # signs, that is, everything up to the first space.
        const QString title = line.section(QLatin1Char(' '), 1).trimmed();
        QString slug;
        // "P-32: Q und Emax" becomes "p-32-q-und-emax": the colon is dropped and the spaces become
        // hyphens. Hyphens are not merged, so "A & B" gives "a--b".
        for (const QChar c : title.toLower())
            if (c.isLetterOrNumber() || c == u'-' || c == u'_')
                slug += c;
            else if (c == u' ')
                slug += u'-';
        // The first occurrence keeps the plain anchor. Three headings "Setup" give setup, setup-1
        // and setup-2.
        const int n = seen.value(slug, 0);
        seen[slug] = n + 1;
        out.insert(n == 0 ? slug : slug + QLatin1Char('-') + QString::number(n));
    }
    return out;
}

// The heading levels in order: "##", "###", ...
QStringList headingLevels(const QString &markdown)
{
    QStringList out;
    bool fence = false;
    for (const QString &line : markdown.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("```")))
            fence = !fence;
        // Keeps the part before the first space, the # signs alone. The titles differ between the
        // languages, so only the levels can be compared.
        if (!fence && line.startsWith(QLatin1Char('#')))
            out << line.section(QLatin1Char(' '), 0, 0);
    }
    return out;
}

} // namespace

// Compares the guides' text with what the program computes or accepts. The number test works in
// two steps: its data function lists German and English phrases with keys in braces, and the test
// fills in the numbers and searches the guide for the result. The other tests pull codes, options,
// links or headings out of the files with regular expressions and compare them as sets or lists.
class TestGuides : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Keyed by the number's own key; if two numbers had the same key, the later one would
        // replace the earlier.
        for (const guide::Number &n : guide::guideNumbers())
            computed.insert(QString::fromStdString(n.key), n);
        QVERIFY(!readSource(QLatin1String(German.path)).isEmpty());
        QVERIFY(!readSource(QLatin1String(English.path)).isEmpty());
    }

    // Each phrase, with its numbers as the program computes them, stands in
    // its guide.
    void quotedNumbersAreTheProgramsOwn_data()
    {
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        // The phrases contain characters beyond ASCII, so they are decoded as UTF-8 here.
        const auto row = [](const char *tag, const char *de, const char *en) {
            QTest::newRow(tag) << QString::fromUtf8(de) << QString::fromUtf8(en);
        };
        row("spectrum finite at its low end", "P-32 beginnt bei etwa {spectrum.P-32.lowEndPercent} % seines Maximums",
            "P-32 starts at about {spectrum.P-32.lowEndPercent} % of its peak");
        row("Q of P-32 from the data page", "Q = (m_K(³²P) − m_K(³²S) − m_e)·c² = {q.P-32} MeV",
            "Q = (m_N(³²P) − m_N(³²S) − m_e)·c² = {q.P-32} MeV");
        // Digits outside braces are plain text that filled() does not touch, so 0,1000 and 0.1000
        // are written out once for each language.
        row("momentum and energy at 0.1 T", "B = 0,1000 T: p·c = {pc01T} MeV und Ek = {ek.relativistic01T} MeV",
            "B = 0.1000 T: p·c = {pc01T} MeV and Ek = {ek.relativistic01T} MeV");
        row("lesson's expected Emax", "Erwartet: Emax = {class.P-32.mean} MeV mit einer Streuung von {class.P-32.spread} MeV",
            "Expected: Emax = {class.P-32.mean} MeV with a spread of {class.P-32.spread} MeV");
        row("basic course's last points", "letzten Punkte bei {scan.P-32.lastReached} MeV (der letzte, den das Zählrohr erreicht) und {scan.P-32.firstBeyond} MeV",
            "last points lie at {scan.P-32.lastReached} MeV (the last one the tube reaches) and {scan.P-32.firstBeyond} MeV");
        row("basic course's reading", "abgelesen wird im Mittel Emax = {reading.P-32.mean} MeV mit einer Streuung von {reading.P-32.spread} MeV",
            "the reading is on average Emax = {reading.P-32.mean} MeV with a spread of {reading.P-32.spread} MeV");
        row("fit's own uncertainty", "für P-32 im Mittel ± {class.P-32.stated} MeV", "for P-32 on average ± {class.P-32.stated} MeV");
        row("I-131 taken for Ar-42", "I-131 für Ar-42 ({class.I-131.mean} MeV gegen Q = {q.Ar-42} MeV)",
            "I-131 for Ar-42 ({class.I-131.mean} MeV against Q = {q.Ar-42} MeV)");
        // The table row reads the same in both languages until filled() puts in the number with
        // the guide's decimal sign. arg() replaces both places of %1, giving "| I-131 | {q.I-131}
        // |".
        for (const char *id : {"Ar-41", "I-131", "Cs-137", "Pb-210"})
            QTest::newRow(qPrintable(QStringLiteral("Q of %1 beside its excited state").arg(QLatin1String(id))))
                << QStringLiteral("| %1 | {q.%1} |").arg(QLatin1String(id)) << QStringLiteral("| %1 | {q.%1} |").arg(QLatin1String(id));
        row("real apparatus, background subtracted", "Nullrate 60 s gemessen und abgezogen: Emax = {real.P-32.bg60.mean} MeV, Streuung {real.P-32.bg60.spread} MeV",
            "Background measured for 60 s and subtracted: Emax = {real.P-32.bg60.mean} MeV, spread {real.P-32.bg60.spread} MeV");
        row("real apparatus, background left in", "Emax = {real.P-32.nobg.mean} MeV, Streuung {real.P-32.nobg.spread} MeV, also im Mittel {real.P-32.nobg.bias} MeV zu hoch",
            "Emax = {real.P-32.nobg.mean} MeV, spread {real.P-32.nobg.spread} MeV, so on average {real.P-32.nobg.bias} MeV high");
        row("real apparatus, long background, fine steps", "Emax = {real.P-32.bg300step50.mean} MeV, Streuung {real.P-32.bg300step50.spread} MeV",
            "Emax = {real.P-32.bg300step50.mean} MeV, spread {real.P-32.bg300step50.spread} MeV");
        row("classical energy", "Klassisch ergäbe das Ek = {ek.classical01T} MeV und eine Geschwindigkeit v = p/m = {ek.classicalSpeed01T}·c",
            "Classically that would give Ek = {ek.classical01T} MeV and a speed v = p/m = {ek.classicalSpeed01T}·c");
        row("the counter's scatter at the peak", "in 10 s am Maximum im Mittel {counter.P-32.peakCount} Impulse, und wiederholte Messungen streuen um {counter.P-32.peakSd} Impulse, nicht um √N = {counter.P-32.peakPoissonSd}",
            "at the peak it counts on average {counter.P-32.peakCount} pulses in 10 s, and repeated measurements scatter by {counter.P-32.peakSd} pulses, not by √N = {counter.P-32.peakPoissonSd}");
        row("Q taken for Emax", "Wohin geht die Differenz von {qgap.I-131} MeV?", "Where do the {qgap.I-131} MeV of the difference go?");
        row("net rate's error against Poisson's", "um den Faktor {net.P-32.ratioTail} (bei {net.P-32.tailEnergy} MeV) bis {net.P-32.ratioPeak} (am Maximum)",
            "by a factor of {net.P-32.ratioTail} (at {net.P-32.tailEnergy} MeV) to {net.P-32.ratioPeak} (at the peak)");
        row("fixed slits shift the peak", "bei {peak.P-32.spectrum} MeV, das mit festen Spalten gemessene bei {peak.P-32.fixedSlits} MeV",
            "at {peak.P-32.spectrum} MeV, the one measured with fixed slits at {peak.P-32.fixedSlits} MeV");
        row("tritium's range in mica", "Reichweite in Glimmer, {window.H-3.range} mg/cm²", "range in mica, {window.H-3.range} mg/cm²");
        row("the end window's cut", "hält alles unter {window.stopsBelowKeV} keV auf", "stops everything below {window.stopsBelowKeV} keV");
        // Same phrase twice: the languages differ only in the decimal sign of the number put in.
        row("C-14 through the end window", "(T = {window.T50keV})", "(T = {window.T50keV})");
        row("P-32 through the end window", "bei 0,5 MeV schon T = {window.T500keV}", "at 0.5 MeV already T = {window.T500keV}");
        row("dead time", "verliert {deadtime.lossPercent40} % bei 40/s, {deadtime.lossPercent1000} % bei 1000/s",
            "loses {deadtime.lossPercent40} % at 40/s, {deadtime.lossPercent1000} % at 1000/s");
        // The table of expected results, one row per nuclide.
        for (const model::NuclideParameters &n : model::Nuclides) {
            // The first arg() fills all the %1 places with the nuclide's id and leaves %2 for
            // EMax, which comes straight from the nuclide table. With an EMax of 1.71 the German
            // row for P-32 begins "| P-32 | 1,71 | {q.P-32} |".
            const QString cells = QStringLiteral("| %1 | %2 | {q.%1} | {class.%1.mean} | {class.%1.spread} |").arg(QLatin1String(n.id));
            QTest::newRow(qPrintable(QStringLiteral("expected results of %1").arg(QLatin1String(n.id))))
                << cells.arg(tableNumber(n.EMax, ',')) << cells.arg(tableNumber(n.EMax, '.'));
        }
    }
    void quotedNumbersAreTheProgramsOwn()
    {
        QFETCH(QString, german);
        QFETCH(QString, english);
        // German goes first, and the first phrase not found ends the test for this row, so the
        // English phrase is looked up only after the German one was found.
        for (const auto &[guide, phrase] : {std::pair{German, german}, std::pair{English, english}}) {
            const QString expected = filled(phrase, guide.decimal);
            // Phrase and guide are both flattened, so a line break in the middle of a sentence
            // does no harm.
            QVERIFY2(flattened(readSource(QLatin1String(guide.path))).contains(flattened(expected)),
                     qPrintable(QStringLiteral("%1 lacks: %2").arg(QLatin1String(guide.path), expected)));
        }
    }

    // A task code in a guide is one the program takes, and both guides show
    // the same.
    void taskCodesAreTaken()
    {
        static const QRegularExpression task(QStringLiteral("task=([A-Za-z0-9]+)"));
        // Indexed in the order of the loop below: 0 for the German guide, 1 for the English one.
        QSet<QString> codes[2];
        int i = 0;
        for (const Guide &g : {German, English}) {
            auto it = task.globalMatch(readSource(QLatin1String(g.path)));
            while (it.hasNext())
                codes[i].insert(it.next().captured(1));
            // Without this check a guide that shows no task code would pass, since the loop below
            // would have nothing to test.
            QVERIFY2(!codes[i].isEmpty(), g.path);
            for (const QString &code : codes[i])
                QVERIFY2(nuclideOfTaskCode(code).has_value(),
                         qPrintable(QStringLiteral("%1: task=%2 is refused; the program makes codes such as %3")
                                        .arg(QLatin1String(g.path), code, taskCode("Kr-85"))));
            ++i;
        }
        // Compared as sets, so the order of the codes and repeated mentions do not matter.
        QCOMPARE(codes[0], codes[1]);
    }

    // The link table's `lang` row names every language the program has.
    void linkLanguagesAreAllTheProgramsLanguages()
    {
        for (const Guide &g : {German, English}) {
            const QString text = readSource(QLatin1String(g.path));
            // Finds the table row by its first cell, then cuts the text at the end of that line so
            // that a language named elsewhere in the guide does not count.
            const qsizetype at = text.indexOf(QLatin1String("| `lang` |"));
            QVERIFY2(at >= 0, g.path);
            const QString line = text.mid(at, text.indexOf(QLatin1Char('\n'), at) - at);
            // The backticks are part of the search, so a short language code is not found inside
            // an ordinary word.
            for (const QString &language : programLanguages())
                QVERIFY2(line.contains(QLatin1Char('`') + language + QLatin1Char('`')),
                         qPrintable(QStringLiteral("%1: lang row lacks %2").arg(QLatin1String(g.path), language)));
        }
    }

    // Every option of the program's --help is named in both guides and in
    // the README.
    void everyCommandLineOptionIsNamed()
    {
        // The first argument is the program's name, as in argv; the options are then read from the
        // help text the parser returns.
        const CommandLine help = parseCommandLine({QStringLiteral("betaspektrometer"), QStringLiteral("--help")});
        // Takes the longest run of lower-case letters and hyphens, so "--help-all" is captured as
        // one name and not as "help".
        static const QRegularExpression option(QStringLiteral("--([a-z][a-z-]*)"));
        QSet<QString> options;
        auto it = option.globalMatch(help.out);
        while (it.hasNext())
            options.insert(it.next().captured(1));
        for (const char *own : {"help", "help-all", "version"})
            options.remove(QLatin1String(own));
        // Guards against a help text that came back empty or in another form: with no options
        // collected, the loops below would pass without testing anything.
        QVERIFY(options.contains(QStringLiteral("apparatus")));
        for (const char *path : {German.path, English.path, "README.md"}) {
            const QString text = readSource(QLatin1String(path));
            // Two spellings count: the option alone in backticks, or "[--name " as in a usage
            // line. The closing backtick or space keeps a longer option from standing in for a
            // shorter one that begins the same.
            for (const QString &o : options)
                QVERIFY2(text.contains(QStringLiteral("`--") + o + QLatin1Char('`'))
                             || text.contains(QStringLiteral("[--") + o + QLatin1Char(' ')),
                         qPrintable(QStringLiteral("%1 does not name --%2").arg(QLatin1String(path), o)));
        }
    }

    // Links into the guides, from themselves and from the other documents,
    // reach a heading.
    void linksReachAHeading()
    {
        // Keyed by bare file name, because the same guide is linked as docs/teachers.md from the
        // README and as teachers.md from its neighbours.
        const QHash<QString, QSet<QString>> targets{
            {QStringLiteral("lehrkraefte.md"), anchors(readSource(QLatin1String(German.path)))},
            {QStringLiteral("teachers.md"), anchors(readSource(QLatin1String(English.path)))}};
        // Group 1 is the file, empty for a link within the same document, and group 2 the anchor.
        // Links without # do not match and are not tested.
        static const QRegularExpression link(QStringLiteral("\\]\\(([^)#\\s]*)#([^)\\s]+)\\)"));
        for (const char *path : {German.path, English.path, "README.md", "docs/developers.md", "docs/session-file.md"}) {
            const QString file = QString::fromLatin1(path).section(QLatin1Char('/'), -1);
            auto it = link.globalMatch(readSource(QLatin1String(path)));
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                // "](#setup)" in teachers.md gives the target teachers.md, and
                // "](docs/teachers.md#setup)" gives the same from the README.
                const QString target = m.captured(1).isEmpty() ? file : m.captured(1).section(QLatin1Char('/'), -1);
                // Anchors in files other than the two guides are passed over, as no headings were
                // collected for them.
                if (!targets.contains(target))
                    continue;
                QVERIFY2(targets.value(target).contains(m.captured(2)),
                         qPrintable(QStringLiteral("%1 links to %2#%3, which has no such heading").arg(QLatin1String(path), target, m.captured(2))));
            }
        }
    }

    // Both guides have the same sections; the English one adds the table
    // of captions at its end.
    void bothGuidesHaveTheSameSections()
    {
        const QStringList german = headingLevels(readSource(QLatin1String(German.path)));
        QStringList english = headingLevels(readSource(QLatin1String(English.path)));
        // removeLast() needs a list that is not empty.
        QVERIFY(!english.isEmpty());
        // Takes off exactly one heading, so the English guide's extra section must be its last and
        // have no subheadings.
        english.removeLast();
        QCOMPARE(german, english);
    }

    // The English guide writes decimal points: a decimal comma stands only
    // in quoted German texts of the program and in code.
    void englishWritesDecimalPoints()
    {
        QString text = readSource(QLatin1String(English.path));
        // Straight quotes may span lines; backticks and curly quotes are matched within one line
        // only, so that a stray sign does not swallow the following text.
        static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"|`[^`\\n]*`|“[^”\\n]*”"));
        text.remove(quoted);
        // A comma between two digits with no space: "1,5" is caught, while the list "1, 5" is not.
        static const QRegularExpression comma(QStringLiteral("\\d,\\d"));
        const QRegularExpressionMatch m = comma.match(text);
        // Shows about 60 characters around the match, starting 30 before it, so that the place can
        // be found in the guide.
        QVERIFY2(!m.hasMatch(), qPrintable(QStringLiteral("decimal comma: …%1…").arg(text.mid(m.capturedStart() - 30, 60))));
    }
};

QTEST_GUILESS_MAIN(TestGuides)
#include "tst_guides.moc"
