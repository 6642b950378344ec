// Turns the worksheets' sources into PDF: every sheet SOURCE/<language>/*.html
// (files whose names begin with "_" are parts that sheets include) with its
// facts expanded from the model (worksheetfacts.h) and SOURCE/sheets.css as
// its style, written as OUT/<language>/<name>.pdf.
//
// Usage: worksheets SOURCE OUT
// Exits with 1 when a placeholder names no fact or a file cannot be written.

#include "worksheetfacts.h"
#include "worksheetpdf.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

QString readText(const QString &path, bool *ok = nullptr)
{
    QFile f(path);
    const bool opened = f.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    return opened ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts need a platform, not a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "Usage: worksheets SOURCE OUT\n");
        return 2;
    }
    const QFont sheetFont(QString::fromLatin1(worksheets::SheetFontFamily));
    if (QFontInfo(sheetFont).family() != QString::fromLatin1(worksheets::SheetFontFamily)) {
        std::fprintf(stderr, "worksheets: the font %s is missing (Debian: fonts-liberation2)\n",
                     worksheets::SheetFontFamily);
        return 1;
    }

    const QDir source(args[1]), out(args[2]);
    const QString css = readText(source.filePath(QStringLiteral("sheets.css")));
    const struct {
        const char *folder;
        QLocale locale;
    } languages[] = {{"de", QLocale(QLocale::German, QLocale::Germany)},
                     {"en", QLocale(QLocale::English, QLocale::UnitedKingdom)}};
    int failures = 0;
    for (const auto &language : languages) {
        const QDir folder(source.filePath(QString::fromLatin1(language.folder)));
        QLocale locale = language.locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        const auto include = [&](const QString &name, QString &text) {
            bool ok = false;
            text = readText(folder.filePath(name), &ok);
            return ok;
        };
        for (const QString &name : folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
            if (name.startsWith(u'_'))
                continue;
            const QString shown = QStringLiteral("%1/%2").arg(QString::fromLatin1(language.folder), name);
            const worksheets::Expansion sheet = worksheets::expandFacts(readText(folder.filePath(name)), locale, include);
            for (const QString &e : sheet.errors)
                std::fprintf(stderr, "%s: %s\n", qPrintable(shown), qPrintable(e));
            if (!sheet.errors.isEmpty()) {
                ++failures;
                continue;
            }
            const worksheets::PrintedSheet printed = worksheets::printSheet(sheet.text, css);
            const QString target = out.filePath(QString(shown).replace(QStringLiteral(".html"), QStringLiteral(".pdf")));
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile f(target);
            if (!f.open(QIODevice::WriteOnly) || f.write(printed.pdf) != printed.pdf.size()) {
                std::fprintf(stderr, "worksheets: cannot write %s\n", qPrintable(target));
                ++failures;
                continue;
            }
            std::printf("%s: %d page%s\n", qPrintable(target), printed.pages, printed.pages == 1 ? "" : "s");
        }
    }
    return failures ? 1 : 0;
}
