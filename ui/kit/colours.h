#pragma once

// The program's colours as named roles of a profile. A view asks for a role
// ("panel", "caption"), never for a literal colour; the profile decides the
// value. The classic profile is the classic window, exactly. The projector
// profile is for a wall in a lit room: light working areas and panels, dark
// text, strong lines; every text role reaches a contrast of at least 4.5:1
// on the backgrounds it is drawn on (WCAG 2.1, 1.4.3).
//
// The apparatus (the tube, the slit blocks) and the path picture keep their
// colours in both profiles: they carry the physics. Only the source holder's
// red is darker in the projector profile, so that the white symbol on its
// label reaches the contrast of a caption.

#include "presentation.h"

#include <QColor>

#include <functional>

class ObservedLab;
class QObject;
class QWidget;
struct TForm1Test;

namespace kit {

enum class Role {
    // The window
    FormBackground,    // around the classic form
    WorkingArea,       // the apparatus' area and the pages' backdrop
    WorkingAreaLine,   // its frame and the buttons' frame
    Panel,             // counter, field and nuclide panels
    PanelInset,        // the measuring time's panel inside the counter's
    PanelHeading,      // the panels' caption plates
    PanelFrame,        // the frame lines of the panels
    PanelLine,         // the nuclide panel's dividing line
    BevelLight,        // a panel's raised edge, top and left
    BevelShadow,       // its shaded edge, bottom and right
    Lead,              // the cables from the panels to the apparatus
    Caption,           // text on the working area, the panels and their plates
    Field,             // a value field's background
    Value,             // a value field's text
    NoteBase,          // the plate under the Info page's close button
    Note,              // the Info page's small note
    NoteText,
    ScrollGroove,      // the slider
    ScrollGroovePressed,
    ScrollInk,         // its arrows
    ScrollInkDisabled,
    FocusMark,
    ControlFace,       // the slider's arrow buttons and thumb
    ControlLight,
    ControlShadow,
    ControlDark,
    ProgressTrack,     // the measurement's progress bar
    ProgressFill,
    // The apparatus: the same in both profiles
    ShapeFill,         // a plain part's fill
    ApparatusLine,     // the parts' outlines and the counting wire
    Outline,           // the grey outlines of the tube and the holder
    TubeBody,
    TubeHit,           // the tube lit while electrons reach it
    SourceHolder,      // and the label on it (darker in the projector profile, for its text)
    SourceLabel,       // the nuclide's symbol on the label
    SlitBlock,
    // The pages and their plots
    Page,
    PageText,
    Heading,
    Grid,
    Measured,          // measured points, error bars, their legend
    Model,             // the model's curve, the fitted line
    Skipped,           // points left out of the fit
    FitRange,          // the band of the fit range
    TableValue,        // the table's endpoint energy marked on the Kurie plot's axis
    SpectrumArea,      // the area under the Info page's spectrum
    Endpoint,          // the endpoint energy's mark and label
    TableHeader,
    TableStripe,
    TableLine,
    TableRule,
    SketchLine,        // the Info page's sketch of the apparatus
    SketchFill,
    SketchEdge,
    SketchText,
    SketchGuide,
    SketchSource,
    SketchSourceEdge,
    SketchMetalLight,
    SketchMetalMid,
    SketchMetalDark,
    SketchMetalEdge,
    SketchMetalLine,
    SketchMetalBody,
};
inline constexpr int RoleCount = int(Role::SketchMetalBody) + 1;

QColor colour(Role role, ColourProfile profile);

// A text role and a background it is drawn on somewhere in the program.
struct TextOnBackground {
    Role text;
    Role background;
    const char *where;
};
// Every such pair, listed beside the roles' table (colours.cpp); the
// projector profile must reach 4.5:1 on each, which the tests check. A new
// text role gets its pairs there.
class TextRoles {
    friend struct ::TForm1Test;
    static const TextOnBackground *pairs(int *count);
};

// The contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) with the
// relative luminances L1 >= L2 (WCAG 2.1, definitions "contrast ratio" and
// "relative luminance", sRGB).
double contrastRatio(const QColor &a, const QColor &b);

// A view in the lab's colours: `show` runs now with the lab's profile and
// again each time the lab announces that the colours moved, for as long as
// `view` lives. A view without a lab (a picture for a file, the printed
// record) is given its profile instead.
void followColours(QObject *view, const ObservedLab *lab, std::function<void(ColourProfile)> show);

} // namespace kit
