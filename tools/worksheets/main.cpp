// Turns the worksheets' sources into PDF: every sheet SOURCE/<language>/*.html
// (files whose names begin with "_" are parts that sheets include) with its
// facts expanded from the model (worksheetfacts.h) and SOURCE/sheets.css as
// its style, written as OUT/<language>/<name>.pdf.
//
// Usage: worksheets SOURCE OUT
// Exits with 1 when a placeholder names no fact or a file cannot be written.

#include "worksheetpdf.h"
#include "worksheetsources.h"

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHashSeed>

#include <cstdio>

int main(int argc, char **argv)
{
    // Qt's hashes are seeded at random in each process, and the order of
    // the glyphs in an embedded font follows one: a fixed seed makes the
    // same sources give the same bytes.
    QHashSeed::setDeterministicGlobalSeed();
    // Fonts need a platform, not a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "Usage: worksheets SOURCE OUT\n");
        return 2;
    }
    const QString family = QString::fromLatin1(worksheets::SheetFontFamily);
    if (QFontInfo(QFont(family)).family() != family) {
        std::fprintf(stderr, "worksheets: the font %s is missing (Debian: fonts-liberation2)\n", qPrintable(family));
        return 1;
    }

    const QDir source(args[1]), out(args[2]);
    const QString css = worksheets::readStyle(source);
    int failures = 0;
    for (const worksheets::Language &language : worksheets::languages()) {
        const QDir folder(source.filePath(language.folder));
        for (const QString &name : worksheets::sheetNames(folder)) {
            const QString shown = language.folder + u'/' + name;
            const worksheets::Expansion sheet = worksheets::readSheet(folder, name, language.locale);
            for (const QString &e : sheet.errors)
                std::fprintf(stderr, "%s.html: %s\n", qPrintable(shown), qPrintable(e));
            if (!sheet.errors.isEmpty()) {
                ++failures;
                continue;
            }
            const worksheets::PrintedSheet printed = worksheets::printSheet(sheet.text, css);
            const QString target = out.filePath(shown + QStringLiteral(".pdf"));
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
