#pragma once

// A worksheet as a printed page: HTML (the subset QTextDocument renders,
// tables included) laid out on A4 portrait in Liberation Sans and written as
// PDF, with the sheet's title and the page number in the foot of each page.

#include <QByteArray>
#include <QString>

namespace worksheets {

struct PrintedSheet {
    QString title;      // the HTML's <title>
    int pages = 0;
    QByteArray pdf;
};

// html: the sheet with its facts expanded; styleSheet: CSS applied to every
// sheet. The foot's page number is <meta name="page" content="Seite %1 von %2">
// of the sheet, or "%1/%2".
// Needs a QGuiApplication (fonts).
PrintedSheet printSheet(const QString &html, const QString &styleSheet);

// The PDF's creator: the generator and the fingerprint of the sheet's
// source (worksheetsources.h).
QString creatorOf(const QString &fingerprint);

// A4 in PDF points, and the margins, mm.
constexpr double PageWidthPt = 595.275591, PageHeightPt = 841.889764;
constexpr double SideMarginMm = 18, TopMarginMm = 14, BottomMarginMm = 18;

// The font every sheet is set in (fonts-liberation2).
inline const char *const SheetFontFamily = "Liberation Sans";

} // namespace worksheets
