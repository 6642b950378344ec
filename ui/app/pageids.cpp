/*
 * Both lookups scan the one PageNames table, so an id and its page convert through the same row.
 */
#include "pageids.h"

std::optional<PageId> pageById(const QString &id)
{
    for (const PageName &p : PageNames)
        if (id.compare(QLatin1String(p.id), Qt::CaseInsensitive) == 0)
            return p.page;
    return std::nullopt;
}

QString pageIdText(PageId page)
{
    for (const PageName &p : PageNames)
        if (p.page == page)
            return QString::fromLatin1(p.id);
    return {};
}
