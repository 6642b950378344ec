#pragma once

// The window's pages by the ids a lesson link, the command line and the
// browser's layer name them: the one table of them.

#include "presentation.h"

#include <QString>

#include <array>
#include <optional>

struct PageName {
    PageId page;
    const char *id;    // as a link writes it: page=messreihe
    const char *role;  // what the browser page calls it in its layer: "series"
};

// In the order the error message lists them.
inline constexpr std::array<PageName, 4> PageNames = {{
    {PageId::Series, "messreihe", "series"},
    {PageId::Analysis, "auswertung", "analysis"},
    {PageId::Info, "info", "info"},
    {PageId::Data, "daten", "data"},
}};

// The page with this id, in any case; none for an unknown id.
std::optional<PageId> pageById(const QString &id);
QString pageIdText(PageId page);
