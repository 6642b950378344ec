/*
 * Finds and reads the worksheets' HTML and style from disk and derives the fingerprint of a sheet.
 * Sheet names come from a language folder; readSheet turns a name back into a file and passes its
 * text to expandFacts, with a callback that fetches parts.
 */
#include "worksheetsources.h"

#include <QCryptographicHash>
#include <QFile>

namespace worksheets {
namespace {

// On failure the text is left as it was.
bool readText(const QString &path, QString &text)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    text = QString::fromUtf8(f.readAll());
    return true;
}

QLocale withoutGroups(QLocale locale)
{
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QList<Language> languages()
{
    return {{QStringLiteral("de"), withoutGroups(QLocale(QLocale::German, QLocale::Germany))},
            {QStringLiteral("en"), withoutGroups(QLocale(QLocale::English, QLocale::UnitedKingdom))}};
}

QStringList sheetNames(const QDir &folder)
{
    QStringList names;
    // Names beginning with an underscore are parts, not sheets; chopping 5 characters removes
    // ".html".
    for (const QString &file : folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name))
        if (!file.startsWith(u'_'))
            names << file.chopped(5);
    return names;
}

Expansion readSheet(const QDir &folder, const QString &name, const QLocale &locale)
{
    QString text;
    if (!readText(folder.filePath(name + QStringLiteral(".html")), text))
        return {QString(), {QStringLiteral("cannot read %1.html").arg(name)}};
    // Parts are looked up in the sheet's own folder, so each language has its own.
    return expandFacts(text, locale, [&](const QString &part, QString &out) {
        return readText(folder.filePath(part), out);
    });
}

QString readStyle(const QDir &source)
{
    QString css;
    readText(source.filePath(QStringLiteral("sheets.css")), css);
    return css;
}

QString fingerprint(const QString &html, const QString &styleSheet)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(html.toUtf8());
    // The zero byte marks the border: without it "ab" with "c" would hash like "a" with "bc".
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(styleSheet.toUtf8());
    // Twelve hex digits keep 48 of the hash's 160 bits.
    return QString::fromLatin1(hash.result().toHex().left(12));
}

} // namespace worksheets
