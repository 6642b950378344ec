#pragma once

// Text for a spreadsheet, as a file it opens by double-click: UTF-8 with a
// byte order mark (Excel reads UTF-8 only with it), lines ending in CR LF.
// Where the locale writes a decimal comma (German), cells are separated by
// semicolons, as German Excel and LibreOffice expect; elsewhere by commas.
// A cell holding the separator, a quote or a line break is quoted, with
// quotes doubled.

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QStringList>

namespace sessionio {

QChar csvSeparator(const QLocale &locale);

QByteArray csvBytes(const QList<QStringList> &lines, const QLocale &locale);

} // namespace sessionio
