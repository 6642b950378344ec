// Writes what the browser page shares with the program as one JSON file,
// taken from the program's own tables, so that the page keeps no copy:
// the languages (code, own name, direction, whether the browser's program
// carries it) and the language rule's answers, the colour roles the page
// shows in each profile, the page ids, and the parameters a lesson link
// takes with their values or ranges. scripts/web.sh puts it into the page,
// which reads it before the program starts.
//
// Usage: shared_facts FILE

#include "colours.h"
#include "language.h"
#include "lessonsettings.h"
#include "pageids.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

// The roles the page paints its own screens with (loading, ended), by the
// names of its CSS variables.
constexpr std::pair<const char *, kit::Role> PageRoles[] = {
    {"form-background", kit::Role::FormBackground},
    {"caption", kit::Role::Caption},
};

QJsonObject languages()
{
    QJsonArray list;
    for (const QString &code : programLanguages())
        list.append(QJsonObject{
            {QStringLiteral("code"), code},
            {QStringLiteral("name"), languageOwnName(code)},
            {QStringLiteral("direction"), languageDirection(code) == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr")},
            {QStringLiteral("builtIn"), browserProgramLanguages().contains(code)},
            {QStringLiteral("fonts"), QJsonArray::fromStringList(languageFontFiles(code))},
            {QStringLiteral("fontLetters"), languageFontLetters(code)},
        });
    // The rule (chooseLanguage): a language asked for that the program has;
    // else the first of the user's languages it has; else `others` when the
    // user named other languages, `none` when none.
    return QJsonObject{
        {QStringLiteral("list"), list},
        {QStringLiteral("others"), languageForOtherLanguages()},
        {QStringLiteral("none"), ownLanguage()},
    };
}

QJsonObject colourProfiles()
{
    QJsonObject profiles;
    for (const ColourProfile profile : ColourProfiles) {
        QJsonObject roles;
        for (const auto &[name, role] : PageRoles)
            roles.insert(QLatin1String(name), kit::colour(role, profile).name());
        profiles.insert(colourProfileId(profile), roles);
    }
    return profiles;
}

QJsonArray pages()
{
    QJsonArray list;
    for (const PageName &p : PageNames)
        list.append(QJsonObject{{QStringLiteral("id"), QLatin1String(p.id)}, {QStringLiteral("role"), QLatin1String(p.role)}});
    return list;
}

QJsonObject linkParameterFacts()
{
    QJsonObject parameters;
    for (const LinkParameter &p : linkParameters()) {
        QJsonObject allowed;
        if (!p.values.isEmpty())
            allowed.insert(QStringLiteral("values"), QJsonArray::fromStringList(p.values));
        if (p.several)
            allowed.insert(QStringLiteral("several"), true);
        if (p.first < p.last) {
            allowed.insert(QStringLiteral("first"), p.first);
            allowed.insert(QStringLiteral("last"), p.last);
        }
        if (p.codeLength > 0) {
            allowed.insert(QStringLiteral("codeLetters"), p.codeLetters);
            allowed.insert(QStringLiteral("codeLength"), p.codeLength);
        }
        parameters.insert(QLatin1String(p.name), allowed);
    }
    return parameters;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "Usage: shared_facts FILE\n");
        return 2;
    }
    const QJsonObject facts{
        {QStringLiteral("languages"), languages()},
        {QStringLiteral("colourProfiles"), colourProfiles()},
        {QStringLiteral("defaultColourProfile"), colourProfileId(Presentation().colours)},
        {QStringLiteral("pages"), pages()},
        {QStringLiteral("linkParameters"), linkParameterFacts()},
    };
    // One line, and with no "<" that could end the page's <script> element
    // that holds it.
    QByteArray json = QJsonDocument(facts).toJson(QJsonDocument::Compact);
    json.replace("<", "\\u003c").append('\n');
    QFile out(args.at(1));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(json) < 0 || !out.flush()) {
        std::fprintf(stderr, "shared_facts: cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
