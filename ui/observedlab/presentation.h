#pragma once

// How the lab is shown and heard, apart from what it measures: the colour
// profile and the counter's clicks. The observed lab holds it and announces
// a change like any other; the views that colour or sound subscribe.
enum class ColourProfile {
    Classic,    // the classic window: dark working area, teal panels, white captions
    Projector,  // light areas, dark text and strong lines, for a projected wall
};
inline constexpr ColourProfile ColourProfiles[] = {ColourProfile::Classic, ColourProfile::Projector};

struct Presentation {
    ColourProfile colours = ColourProfile::Classic;
    bool sound = false;  // a click for every pulse the counter counts

    bool operator==(const Presentation &) const = default;
};
