// The worksheets (docs/worksheets): the generator turns every sheet into an
// A4 PDF of its intended length, every number a sheet names comes from the
// model, the sheets' own formulas give the program's energies, and the PDFs
// in the repository are those of the current sources and model.

#include "nuclides.h"
#include "worksheetfacts.h"
#include "worksheetpdf.h"
#include "worksheetsources.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using namespace worksheets;

namespace {

const QDir Sources(QStringLiteral(BETA_SOURCE_DIR "/docs/worksheets"));
const QDir Printed(QStringLiteral(BETA_WORKSHEETS_OUT));

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The PDF's pages as their media boxes, in points (width, height).
QList<QSizeF> pageSizes(const QByteArray &pdf)
{
    static const QRegularExpression box(QStringLiteral(
        "/Type\\s*/Page\\s[^>]*?/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    QList<QSizeF> sizes;
    const QString text = QString::fromLatin1(pdf);
    for (auto it = box.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes << QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
                        m.captured(4).toDouble() - m.captured(2).toDouble());
    }
    return sizes;
}

int pageObjects(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(pdf).count(page));
}

// The creator as Qt writes it: UTF-16BE with its byte order mark.
QByteArray creatorEntry(const QString &creator)
{
    QByteArray bytes("/Creator (\xfe\xff");
    for (const QChar c : creator) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes + ')';
}

// The text a reader sees: tags and entities out.
QString visibleText(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>")), entity(QStringLiteral("&[a-z]+;"));
    return QString(html).remove(tag).replace(entity, QStringLiteral(" "));
}

// Every sheet and how many pages it is meant to fill.
struct Intended {
    const char *sheet;
    int minPages, maxPages;
};
constexpr Intended Sheets[] = {
    {"de/messtabelle", 2, 2},  // the table, then the graph paper and the questions
    {"de/messtabelle-loesung", 1, 1},
    {"de/aufgaben", 2, 2},     // levels I and II, then level III
    {"de/aufgaben-loesung", 1, 1},
    {"de/unbekannte-probe", 1, 1},
    {"de/unbekannte-probe-loesung", 1, 1},
    {"en/measurement-table", 2, 2},
    {"en/measurement-table-solutions", 1, 1},
    {"en/tasks", 2, 2},
    {"en/tasks-solutions", 1, 1},
    {"en/unknown-sample", 1, 1},
    {"en/unknown-sample-solutions", 1, 1},
};

Language languageOf(const QString &sheet)
{
    for (const Language &l : languages())
        if (sheet.startsWith(l.folder + u'/'))
            return l;
    return {};
}

} // namespace

class TestWorksheets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The generator as the build runs it, into the build tree.
        QDir(Printed).removeRecursively();
        QProcess generator;
        generator.start(QStringLiteral(BETA_WORKSHEETS_EXE), {Sources.path(), Printed.path()});
        QVERIFY2(generator.waitForFinished(-1), qPrintable(generator.errorString()));
        QVERIFY2(generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0,
                 generator.readAllStandardError().constData());
    }

    void everySheetHasItsLength()
    {
        QStringList listed, found;
        for (const Intended &i : Sheets)
            listed << QString::fromLatin1(i.sheet);
        for (const Language &l : languages())
            for (const QString &name : sheetNames(QDir(Sources.filePath(l.folder))))
                found << l.folder + u'/' + name;
        listed.sort();
        found.sort();
        QCOMPARE(found, listed);
    }

    void sheets_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("minPages");
        QTest::addColumn<int>("maxPages");
        for (const Intended &i : Sheets)
            QTest::addRow("%s", i.sheet) << QString::fromLatin1(i.sheet) << i.minPages << i.maxPages;
    }

    // A4 portrait, within the pages it is meant to fill.
    void sheets()
    {
        QFETCH(QString, sheet);
        QFETCH(int, minPages);
        QFETCH(int, maxPages);
        const QByteArray pdf = readBytes(Printed.filePath(sheet + QStringLiteral(".pdf")));
        QVERIFY2(pdf.startsWith("%PDF-"), "no PDF written");
        const QList<QSizeF> sizes = pageSizes(pdf);
        QCOMPARE(sizes.size(), pageObjects(pdf));
        QVERIFY2(sizes.size() >= minPages && sizes.size() <= maxPages,
                 qPrintable(QStringLiteral("%1 pages").arg(sizes.size())));
        for (const QSizeF &s : sizes) {
            QVERIFY2(std::abs(s.width() - PageWidthPt) < 1 && std::abs(s.height() - PageHeightPt) < 1,
                     qPrintable(QStringLiteral("page of %1 x %2 pt").arg(s.width()).arg(s.height())));
        }
    }

    void committed_data() { sheets_data(); }

    // The PDF in the repository was made from this source with the model's
    // numbers of now: its creator names the source's fingerprint.
    void committed()
    {
        QFETCH(QString, sheet);
        const Language language = languageOf(sheet);
        const QDir folder(Sources.filePath(language.folder));
        const Expansion source = readSheet(folder, sheet.section(u'/', 1), language.locale);
        QVERIFY2(source.errors.isEmpty(), qPrintable(source.errors.join(u'\n')));
        const QByteArray pdf = readBytes(Sources.filePath(sheet + QStringLiteral(".pdf")));
        QVERIFY2(!pdf.isEmpty(), "not in the repository");
        QVERIFY2(pdf.contains(creatorEntry(creatorOf(fingerprint(source.text, readStyle(Sources))))),
                 "older than its source or the model: cmake --build build --target worksheet_pdfs");
    }

    void languageOfNumbers_data() { sheets_data(); }

    // Decimal commas in German, points in English, in what a reader sees:
    // the numbers typed into a sheet as well as those of the model.
    void languageOfNumbers()
    {
        QFETCH(QString, sheet);
        const Language language = languageOf(sheet);
        const Expansion source =
            readSheet(QDir(Sources.filePath(language.folder)), sheet.section(u'/', 1), language.locale);
        const QString text = visibleText(source.text);
        const QRegularExpression wrong(language.folder == u"de" ? QStringLiteral("\\d\\.\\d")
                                                                : QStringLiteral("\\d,\\d"));
        const QRegularExpressionMatch m = wrong.match(text);
        QVERIFY2(!m.hasMatch(), qPrintable(text.mid(std::max<qsizetype>(0, m.capturedStart() - 30), 60)));
    }

    void lessonLink_data() { sheets_data(); }

    // Each sheet has the box where the teacher writes or sticks the lesson's
    // link or QR code.
    void lessonLink()
    {
        QFETCH(QString, sheet);
        const Language language = languageOf(sheet);
        const Expansion source =
            readSheet(QDir(Sources.filePath(language.folder)), sheet.section(u'/', 1), language.locale);
        QVERIFY(visibleText(source.text)
                    .contains(language.folder == u"de" ? QStringLiteral("Link / QR-Code der Stunde")
                                                       : QStringLiteral("Lesson link / QR code")));
    }

    void sheetFormulasGiveTheProgramsEnergy_data()
    {
        QTest::addColumn<QString>("nuclide");
        QTest::addColumn<int>("position");
        QTest::addRow("P-32 at 100, slow electrons") << "P-32" << 100;
        QTest::addRow("P-32 at 1000, the sheets' example") << "P-32" << 1000;
        QTest::addRow("P-32 at 2400, near Emax") << "P-32" << 2400;
        QTest::addRow("Y-90 at 3200, the strongest field") << "Y-90" << 3200;
        QTest::addRow("H-3 at 1546, the finer slider") << "H-3" << 1546;
    }

    // A pupil who takes B and Ek as the sheets print them and the constants
    // of their formula box gets back r = p/(eB) = 3 cm, to the rounding of
    // the printed numbers: the sheets teach what the program computes.
    void sheetFormulasGiveTheProgramsEnergy()
    {
        QFETCH(QString, nuclide);
        QFETCH(int, position);
        const QLocale english = languages().at(1).locale;
        const QString bText = fact({QStringLiteral("B"), nuclide, QString::number(position)}, english);
        const QString ekText = fact({QStringLiteral("Ek"), nuclide, QString::number(position)}, english);
        const double B = bText.toDouble(), ek = ekText.toDouble();
        QVERIFY(B > 0 && ek > 0);
        const double e = 1.602e-19, c = 3.00e8, restEnergy = 0.511, joulePerMeV = 1.602e-13;
        const double pc = std::sqrt((ek + restEnergy) * (ek + restEnergy) - restEnergy * restEnergy);
        const double r = pc * joulePerMeV / c / (e * B);
        // Half a unit of the last printed digit of B and of Ek, and the
        // printed constants.
        const double halfB = 0.5 * std::pow(10.0, -(bText.size() - bText.indexOf(u'.') - 1));
        const double halfEk = 0.5 * std::pow(10.0, -(ekText.size() - ekText.indexOf(u'.') - 1));
        const double dLnPdLnEk = ek * (ek + restEnergy) / (pc * pc);
        const double tolerance = halfB / B + dLnPdLnEk * halfEk / ek + 1e-4;
        QVERIFY2(std::abs(r / 0.03 - 1) < tolerance,
                 qPrintable(QStringLiteral("B = %1 T, Ek = %2 MeV give r = %3 m").arg(bText, ekText).arg(r)));
    }

    // Q from the data page's masses is Emax for the pure beta emitters and
    // clearly more for those the sheets name as beta-gamma emitters: no
    // nuclide lies near the line between them.
    void betaGammaEmittersStandApart()
    {
        const QStringList named = betaGammaEmitters();
        QVERIFY(!named.isEmpty());
        for (const model::NuclideParameters &n : model::Nuclides) {
            const double gap = qValue(n) - n.EMax;
            if (named.contains(QString::fromUtf8(n.id)))
                QVERIFY2(gap > 4 * BetaGammaGap, n.id);
            else
                QVERIFY2(std::abs(gap) < BetaGammaGap / 10, n.id);
        }
    }

    void badPlaceholders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("unknown fact") << "{{Energy P-32 1000}}";
        QTest::addRow("unknown nuclide") << "{{Emax P-33}}";
        QTest::addRow("position below the slider") << "{{Ek P-32 0}}";
        QTest::addRow("position beyond the slider") << "{{B P-32 3201}}";
        QTest::addRow("position missing") << "{{Ek P-32}}";
        QTest::addRow("measuring time missing") << "{{N P-32 1000}}";
        QTest::addRow("part missing") << "{{include _none.html}}";
        QTest::addRow("not closed") << "B = {{B P-32 1000";
    }

    // A placeholder that names no fact stops the generator: a typo cannot
    // print as a number.
    void badPlaceholders()
    {
        QFETCH(QString, text);
        const Expansion e = expandFacts(text, QLocale::c(), [](const QString &, QString &) { return false; });
        QVERIFY(!e.errors.isEmpty());
    }
};

QTEST_MAIN(TestWorksheets)
#include "tst_worksheets.moc"
