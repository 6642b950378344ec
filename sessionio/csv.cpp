/*
 * Turns rows of text cells into the bytes of a spreadsheet file; the separator picked for the
 * locale decides both how the cells of a line are joined and which cells need quotes.
 */
#include "csv.h"

namespace sessionio {

QChar csvSeparator(const QLocale &locale)
{
    return locale.decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
}

QByteArray csvBytes(const QList<QStringList> &lines, const QLocale &locale)
{
    const QChar separator = csvSeparator(locale);
    QString text;
    for (const QStringList &cells : lines) {
        QStringList out;
        for (const QString &cell : cells) {
            // With a semicolon as separator 3;5 is quoted and 3,5 stays bare; with a comma, the
            // reverse.
            const bool quote = cell.contains(separator) || cell.contains(QLatin1Char('"'))
                || cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'));
            out << (quote ? QLatin1Char('"') + QString(cell).replace(QLatin1String("\""), QLatin1String("\"\""))
                        + QLatin1Char('"')
                          : cell);
        }
        text += out.join(separator) + QLatin1String("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace sessionio
