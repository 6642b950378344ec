#pragma once

// How the lab is shown and heard, apart from what it measures: the colour
// profile, the counter's clicks, the page open and the language. The
// observed lab holds it and announces a change like any other; the views
// that colour, sound, open pages or speak subscribe.

#include <QString>

#include <optional>

enum class ColourProfile {
    Classic,    // the classic window: dark working area, teal panels, white captions
    Projector,  // light areas, dark text and strong lines, for a projected wall
};
inline constexpr ColourProfile ColourProfiles[] = {ColourProfile::Classic, ColourProfile::Projector};

// The window's pages; Auswertung is opened over Messreihe.
enum class PageId { Info, Data, Series, Analysis };

struct Presentation {
    ColourProfile colours = ColourProfile::Classic;
    bool sound = false;  // a click for every pulse the counter counts
    std::optional<PageId> page;  // the page on top; none: the apparatus
    QString language;            // the code of the language spoken ("de")

    bool operator==(const Presentation &) const = default;
};
