// What the browser page shares with the program (shared-facts.json, written
// by the shared_facts tool) is what the program's tables say and what the
// program does: its languages with their names and directions, the language
// rule's answers, the colour roles the page paints with, the page ids, and
// every value a lesson link takes.

#include "colours.h"
#include "experiment.h"
#include "language.h"
#include "lessonsettings.h"
#include "nuclides.h"
#include "pageids.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <QtTest>

#include <set>

namespace {

QJsonObject facts()
{
    QFile file(QStringLiteral(BETA_SHARED_FACTS));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QStringList strings(const QJsonValue &array)
{
    QStringList list;
    for (const QJsonValue &v : array.toArray())
        list << v.toString();
    return list;
}

// Whether a link with only this parameter is read without a complaint.
bool linkTakes(const QString &name, const QString &value)
{
    return readLessonQuery(name + QLatin1Char('=') + QString::fromUtf8(QUrl::toPercentEncoding(value))).ignored.isEmpty();
}

} // namespace

class TestSharedFacts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(!facts().isEmpty(), BETA_SHARED_FACTS " is missing or no JSON object"); }

    void languagesAreTheProgramsOwn_data()
    {
        QTest::addColumn<QJsonObject>("language");
        for (const QJsonValue &l : facts()[QLatin1String("languages")][QLatin1String("list")].toArray())
            QTest::addRow("%s", qPrintable(l[QLatin1String("code")].toString())) << l.toObject();
    }
    // Each language with its own name, the direction the program lays it
    // out in, and whether the browser's program carries it.
    void languagesAreTheProgramsOwn()
    {
        QFETCH(QJsonObject, language);
        const QString code = language[QLatin1String("code")].toString();
        QVERIFY(isProgramLanguage(code));
        QCOMPARE(language[QLatin1String("name")].toString(), languageOwnName(code));
        QVERIFY(installLanguage(code));
        QCOMPARE(language[QLatin1String("direction")].toString(),
                 QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr"));
        QCOMPARE(language[QLatin1String("builtIn")].toBool(),
                 QString::fromLatin1(BETA_BROWSER_LANGUAGES).split(QLatin1Char(',')).contains(code));
        installLanguage(QStringLiteral("de"));
    }

    // All of the program's languages, in its order, and the rule's answers
    // for users whose languages the program lacks, or who name none.
    void theLanguageRuleIsTheProgramsRule()
    {
        const QJsonObject languages = facts()[QLatin1String("languages")].toObject();
        QStringList codes;
        for (const QJsonValue &l : languages[QLatin1String("list")].toArray())
            codes << l[QLatin1String("code")].toString();
        QCOMPARE(codes, programLanguages());
        QCOMPARE(languages[QLatin1String("others")].toString(), chooseLanguage({}, {QStringLiteral("fr-FR"), QStringLiteral("it")}));
        QCOMPARE(languages[QLatin1String("none")].toString(), chooseLanguage({}, {}));
    }

    // Each profile gives the roles the page paints its own screens with,
    // the program's values; every colour index.html uses is among them.
    void coloursAreTheRoles()
    {
        const QJsonObject profiles = facts()[QLatin1String("colourProfiles")].toObject();
        const std::pair<const char *, kit::Role> roles[] = {{"form-background", kit::Role::FormBackground},
                                                            {"caption", kit::Role::Caption}};
        QCOMPARE(profiles.size(), int(std::size(ColourProfiles)));
        for (const ColourProfile profile : ColourProfiles) {
            const QJsonObject values = profiles[colourProfileId(profile)].toObject();
            QCOMPARE(values.size(), int(std::size(roles)));
            for (const auto &[name, role] : roles)
                QCOMPARE(values[QLatin1String(name)].toString(), kit::colour(role, profile).name());
        }
        QCOMPARE(facts()[QLatin1String("defaultColourProfile")].toString(), colourProfileId(Presentation().colours));

        QFile html(QStringLiteral(BETA_SOURCE_DIR "/web/index.html"));
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QRegularExpression used(QStringLiteral(R"(var\(--([\w-]+)\))"));  // those without a fallback
        int count = 0;
        for (auto it = used.globalMatch(QString::fromUtf8(html.readAll())); it.hasNext(); ++count) {
            const QString name = it.next().captured(1);
            for (const QJsonValue &values : profiles)
                QVERIFY2(values.toObject().contains(name), qPrintable(name));
        }
        QVERIFY(count > 0);
    }

    // Every page of the table once, by an id a link takes, each with a role
    // of its own.
    void pagesAreTheTable()
    {
        std::set<PageId> pages;
        std::set<QString> roles;
        for (const QJsonValue &p : facts()[QLatin1String("pages")].toArray()) {
            const QString id = p[QLatin1String("id")].toString();
            const std::optional<PageId> page = pageById(id);
            QVERIFY2(page && pageIdText(*page) == id, qPrintable(id));
            QVERIFY(linkTakes(QStringLiteral("page"), id));
            pages.insert(*page);
            roles.insert(p[QLatin1String("role")].toString());
        }
        QCOMPARE(pages.size(), PageNames.size());
        QCOMPARE(roles.size(), PageNames.size());
    }

    void linkParametersAreTheTables_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("values");  // as the tables list them; empty for a range or a code
        QStringList nuclides, times, pages, colours;
        for (const model::NuclideParameters &n : model::Nuclides)
            nuclides << QString::fromLatin1(n.id);
        for (const lab::MeasuringTime &t : lab::MeasuringTimes)
            times << QString::number(t.seconds);
        for (const PageName &p : PageNames)
            pages << QString::fromLatin1(p.id);
        for (const ColourProfile p : ColourProfiles)
            colours << colourProfileId(p);
        QTest::addRow("lang") << "lang" << programLanguages();
        QTest::addRow("nuclide") << "nuclide" << nuclides;
        QTest::addRow("position") << "position" << QStringList{};
        QTest::addRow("time") << "time" << times;
        QTest::addRow("page") << "page" << pages;
        QTest::addRow("task") << "task" << QStringList{};
        QTest::addRow("colors") << "colors" << colours;
        QTest::addRow("sound") << "sound" << QStringList{soundId(true), soundId(false)};
        QTest::addRow("apparatus") << "apparatus" << QStringList{apparatusId(lab::ApparatusKind::Ideal), apparatusId(lab::ApparatusKind::Real)};
        QTest::addRow("seed") << "seed" << QStringList{};
        QTest::addRow("lock") << "lock" << QStringList{"nuclide", "field", "time", "apparatus", "lang", "colors"};
        QTest::addRow("hide") << "hide" << QStringList{"auswertung", "curve", "spectrum", "daten", "scan", "background"};
        QTest::addRow("check") << "check" << QStringList{"off", "1", "2", "any"};
    }
    // Each parameter with the values of its table, each taken by a link, and
    // its edges: a value beside the list, the range's neighbours and a code
    // of other letters are not.
    void linkParametersAreTheTables()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, values);
        const QJsonObject parameters = facts()[QLatin1String("linkParameters")].toObject();
        QCOMPARE(parameters.size(), 13);
        const QJsonObject allowed = parameters[name].toObject();
        // Locks and hidden parts take several ids in one value.
        const bool several = name == QLatin1String("lock") || name == QLatin1String("hide");
        QCOMPARE(allowed[QLatin1String("several")].toBool(), several);
        if (several)
            QVERIFY(linkTakes(name, values.first() + QLatin1Char(',') + values.last()));
        QCOMPARE(strings(allowed[QLatin1String("values")]), values);
        for (const QString &v : values)
            QVERIFY2(linkTakes(name, v), qPrintable(v));
        if (!values.isEmpty())
            QVERIFY(!linkTakes(name, QStringLiteral("zz")));
        if (name == QLatin1String("position")) {
            QCOMPARE(allowed[QLatin1String("first")].toInt(), lab::FirstPosition);
            QCOMPARE(allowed[QLatin1String("last")].toInt(), lab::LastPosition);
            for (const int p : {lab::FirstPosition, lab::LastPosition})
                QVERIFY(linkTakes(name, QString::number(p)));
            for (const int p : {lab::FirstPosition - 1, lab::LastPosition + 1})
                QVERIFY(!linkTakes(name, QString::number(p)));
        }
        if (name == QLatin1String("task")) {
            const QString letters = allowed[QLatin1String("codeLetters")].toString();
            const int length = allowed[QLatin1String("codeLength")].toInt();
            for (const model::NuclideParameters &n : model::Nuclides) {
                const QString code = taskCode(n.id);
                QCOMPARE(code.size(), length);
                for (const QChar c : code)
                    QVERIFY2(letters.contains(c), qPrintable(code));
                QVERIFY(linkTakes(name, code));
            }
            // The letters left out, as they look like others: a code with one
            // of them is no code.
            const QString code = taskCode("P-32");
            for (const QChar c : QStringLiteral("01lo")) {
                QVERIFY(!letters.contains(c));
                QVERIFY(!linkTakes(name, c + code.mid(1)));
            }
        }
    }
};

QTEST_MAIN(TestSharedFacts)
#include "tst_sharedfacts.moc"
