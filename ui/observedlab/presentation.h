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

// What a lesson fixes of how the lab is shown, beside what the lab itself
// locks (lab::Locks): the language and the colours.
struct PresentationLocks {
    bool language = false;
    bool colours = false;
    bool operator==(const PresentationLocks &) const = default;
};

// The parts a lesson hides: gone from the window, the pages, the files and
// the screen-reader layer, and their commands refused.
struct HiddenParts {
    bool analysis = false;    // the Auswertung page and its results
    bool curve = false;       // the model curve over the measured points
    bool spectrum = false;    // Info's spectrum
    bool data = false;        // the Daten page
    bool scan = false;        // the automatic series
    bool background = false;  // the background tools (Nullrate)
    bool operator==(const HiddenParts &) const = default;
};

struct Presentation {
    ColourProfile colours = ColourProfile::Classic;
    bool sound = false;  // a click for every pulse the counter counts
    std::optional<PageId> page;  // the page on top; none: the apparatus
    QString language;            // the code of the language spoken ("de")
    PresentationLocks locks;
    HiddenParts hidden;

    bool operator==(const Presentation &) const = default;
};
