#include "colours.h"

#include "observedlab.h"

#include <array>
#include <cmath>
#include <iterator>

namespace kit {

namespace {

struct RoleColours {
    Role role;
    QRgb classic;
    QRgb projector;
};

constexpr QRgb rgb(int r, int g, int b) { return qRgb(r, g, b); }

// One row a role, in the order of Role.
constexpr RoleColours Table[] = {
    {Role::FormBackground, rgb(92, 92, 92), rgb(208, 214, 218)},
    {Role::WorkingArea, rgb(65, 65, 65), rgb(236, 240, 242)},
    {Role::WorkingAreaLine, rgb(255, 255, 255), rgb(40, 40, 40)},
    {Role::Panel, rgb(64, 128, 128), rgb(207, 232, 232)},
    {Role::PanelInset, rgb(50, 99, 99), rgb(184, 218, 218)},
    {Role::PanelHeading, rgb(46, 92, 92), rgb(158, 203, 203)},
    {Role::PanelFrame, rgb(255, 255, 0), rgb(0, 90, 90)},
    {Role::PanelLine, rgb(255, 255, 255), rgb(0, 90, 90)},
    {Role::BevelLight, rgb(255, 255, 255), rgb(255, 255, 255)},
    {Role::BevelShadow, rgb(128, 128, 128), rgb(90, 90, 90)},
    {Role::Lead, rgb(255, 255, 0), rgb(153, 85, 0)},
    {Role::Caption, rgb(255, 255, 255), rgb(0, 32, 32)},
    {Role::Field, rgb(255, 255, 255), rgb(255, 255, 255)},
    {Role::Value, rgb(0, 0, 0), rgb(0, 0, 0)},
    {Role::NoteBase, rgb(128, 128, 128), rgb(150, 160, 165)},
    {Role::Note, rgb(255, 255, 255), rgb(255, 255, 255)},
    {Role::NoteText, rgb(0, 0, 0), rgb(0, 0, 0)},
    {Role::ScrollGroove, rgb(224, 224, 224), rgb(255, 255, 255)},
    {Role::ScrollGroovePressed, rgb(160, 160, 160), rgb(170, 170, 170)},
    {Role::ScrollInk, rgb(0, 0, 0), rgb(0, 0, 0)},
    {Role::ScrollInkDisabled, rgb(160, 160, 160), rgb(118, 118, 118)},
    {Role::FocusMark, rgb(0, 0, 0), rgb(0, 0, 0)},
    {Role::ControlFace, rgb(240, 240, 240), rgb(240, 240, 240)},
    {Role::ControlLight, rgb(255, 255, 255), rgb(255, 255, 255)},
    {Role::ControlShadow, rgb(160, 160, 160), rgb(160, 160, 160)},
    {Role::ControlDark, rgb(105, 105, 105), rgb(90, 90, 90)},
    {Role::ProgressTrack, rgb(192, 192, 192), rgb(255, 255, 255)},
    {Role::ProgressFill, rgb(255, 0, 0), rgb(204, 0, 0)},
    {Role::ShapeFill, rgb(255, 255, 255), rgb(255, 255, 255)},
    {Role::ApparatusLine, rgb(0, 0, 0), rgb(0, 0, 0)},
    {Role::Outline, rgb(128, 128, 128), rgb(128, 128, 128)},
    {Role::TubeBody, rgb(216, 216, 216), rgb(216, 216, 216)},
    {Role::TubeHit, rgb(255, 255, 150), rgb(255, 255, 150)},
    {Role::SourceHolder, rgb(255, 0, 0), rgb(200, 0, 0)},
    {Role::SourceLabel, rgb(255, 255, 255), rgb(255, 255, 255)},
    {Role::SlitBlock, rgb(0, 0, 0), rgb(0, 0, 0)},
    {Role::Page, rgb(255, 255, 255), rgb(255, 255, 255)},
    {Role::PageText, rgb(0, 0, 0), rgb(0, 0, 0)},
    {Role::Heading, rgb(0, 51, 102), rgb(0, 51, 102)},
    {Role::Grid, rgb(222, 222, 222), rgb(165, 165, 165)},
    {Role::Measured, rgb(190, 20, 20), rgb(170, 0, 0)},
    {Role::Model, rgb(0, 70, 150), rgb(0, 60, 140)},
    {Role::Skipped, rgb(150, 150, 150), rgb(105, 105, 105)},
    {Role::FitRange, rgb(255, 236, 170), rgb(255, 226, 140)},
    {Role::TableValue, rgb(0, 130, 60), rgb(0, 110, 50)},
    {Role::SpectrumArea, rgb(205, 222, 243), rgb(180, 205, 238)},
    {Role::Endpoint, rgb(150, 30, 30), rgb(150, 30, 30)},
    {Role::TableHeader, rgb(221, 230, 242), rgb(200, 215, 235)},
    {Role::TableStripe, rgb(244, 247, 251), rgb(236, 241, 248)},
    {Role::TableLine, rgb(200, 205, 212), rgb(130, 138, 150)},
    {Role::TableRule, rgb(0, 51, 102), rgb(0, 51, 102)},
    {Role::SketchLine, rgb(90, 110, 140), rgb(60, 80, 110)},
    {Role::SketchFill, rgb(234, 241, 251), rgb(234, 241, 251)},
    {Role::SketchEdge, rgb(150, 168, 198), rgb(90, 110, 140)},
    {Role::SketchText, rgb(60, 80, 110), rgb(40, 55, 80)},
    {Role::SketchGuide, rgb(110, 110, 110), rgb(80, 80, 80)},
    {Role::SketchSource, rgb(215, 25, 25), rgb(215, 25, 25)},
    {Role::SketchSourceEdge, rgb(120, 0, 0), rgb(120, 0, 0)},
    {Role::SketchMetalLight, rgb(235, 235, 235), rgb(235, 235, 235)},
    {Role::SketchMetalMid, rgb(190, 190, 190), rgb(190, 190, 190)},
    {Role::SketchMetalDark, rgb(130, 130, 130), rgb(130, 130, 130)},
    {Role::SketchMetalEdge, rgb(70, 70, 70), rgb(70, 70, 70)},
    {Role::SketchMetalLine, rgb(120, 120, 120), rgb(120, 120, 120)},
    {Role::SketchMetalBody, rgb(80, 80, 80), rgb(80, 80, 80)},
};
static_assert(std::size(Table) == RoleCount, "one row a role");

constexpr bool inRoleOrder()
{
    for (int i = 0; i < RoleCount; ++i)
        if (int(Table[i].role) != i)
            return false;
    return true;
}
static_assert(inRoleOrder(), "the rows in the order of Role");

constexpr TextOnBackground Pairs[] = {
    {Role::Caption, Role::WorkingArea, "Zählrohr, Präparat"},
    {Role::Caption, Role::FormBackground, "the browser page's loading and end screens"},
    {Role::Caption, Role::Panel, "panel captions and radio buttons"},
    {Role::Caption, Role::PanelInset, "Messzeit and its radio buttons"},
    {Role::Caption, Role::PanelHeading, "panel headings"},
    {Role::Value, Role::Field, "value fields"},
    {Role::NoteText, Role::Note, "Info page note"},
    {Role::PageText, Role::Page, "page text, axes, tick labels"},
    {Role::Heading, Role::Page, "page headings"},
    {Role::Measured, Role::Page, "measured points' legend"},
    {Role::Model, Role::Page, "model curve's legend"},
    {Role::Skipped, Role::Page, "points left out of the fit, legend"},
    {Role::Endpoint, Role::Page, "endpoint label"},
    {Role::PageText, Role::FitRange, "tick labels over the fit range"},
    {Role::PageText, Role::TableHeader, "table headings"},
    {Role::PageText, Role::TableStripe, "table rows"},
    {Role::SketchText, Role::SketchFill, "sketch labels"},
    {Role::SketchText, Role::Page, "sketch labels beside it"},
    {Role::ScrollInkDisabled, Role::ScrollGroove, "a disabled slider's arrows"},
    {Role::SourceLabel, Role::SourceHolder, "the nuclide's symbol on the source"},
};

double luminance(const QColor &c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

} // namespace

QColor colour(Role role, ColourProfile profile)
{
    const RoleColours &row = Table[int(role)];
    return QColor(profile == ColourProfile::Projector ? row.projector : row.classic);
}

const TextOnBackground *TextRoles::pairs(int *count)
{
    *count = int(std::size(Pairs));
    return Pairs;
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void followColours(QObject *view, const ObservedLab *lab, std::function<void(ColourProfile)> show)
{
    show(lab->presentation().colours);
    QObject::connect(lab, &ObservedLab::changed, view, [show = std::move(show)](const LabChange &change) {
        if (change.moved(&Presentation::colours))
            show(change.shown.colours);
    });
}

} // namespace kit
