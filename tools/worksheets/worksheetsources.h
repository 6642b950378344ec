#pragma once

// Where the worksheets' sources lie and how each is read: SOURCE/sheets.css
// for all, SOURCE/<language>/<name>.html for each sheet, with the parts they
// include beside them (names beginning with "_").

#include "worksheetfacts.h"

#include <QDir>
#include <QList>
#include <QLocale>
#include <QString>

namespace worksheets {

struct Language {
    QString folder;   // "de"
    QLocale locale;   // its numbers: decimal comma or point, no group separator
};
QList<Language> languages();

// The sheets of a language folder, by file name without ".html", sorted.
QStringList sheetNames(const QDir &folder);

// A sheet's source with its facts and parts expanded.
Expansion readSheet(const QDir &folder, const QString &name, const QLocale &locale);

// The style of every sheet.
QString readStyle(const QDir &source);

// A short fingerprint of what a printed sheet was made from (its expanded
// source and the style), written into the PDF's creator, so that a test can
// tell whether a committed PDF is older than its source or the model.
QString fingerprint(const QString &html, const QString &styleSheet);

} // namespace worksheets
