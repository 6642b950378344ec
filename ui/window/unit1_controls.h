#pragma once

// One row of the window definition and the small builders the table is
// written with, e.g.
//   shape(C(Shape1), nullptr, {508, 128, 109, 41}).brush(TubeGrey).penWidth(3)

#include "controls.h"

#include <QRect>
#include <QRgb>

#include <array>
#include <variant>
#include <vector>

class TForm1;

constexpr QRgb NoColour = 0x01000000;  // never a colour of the table: "inherit"

struct FontSpec {
    int pixelSize = 0;  // 0: the parent's font
    bool bold = true;
    bool underline = false;
    QRgb colour = NoColour;
};

struct ControlRow {
    using Member = std::variant<Shape *TForm1::*, Label *TForm1::*, Image *TForm1::*, PaintBox *TForm1::*,
                                Panel *TForm1::*, Edit *TForm1::*, Button *TForm1::*, RadioButton *TForm1::*,
                                ProgressBar *TForm1::*, ScrollBar *TForm1::*>;

    const char *objectName = nullptr;
    Member member;
    Panel *TForm1::*parent = nullptr;  // nullptr: the window itself
    QRect place;
    const char *caption = nullptr;
    QRgb colourValue = NoColour;  // panel and label background, shape brush
    QRgb penValue = qRgb(0, 0, 0);
    int penWidthValue = 1;
    bool clearBrush = false;
    FontSpec fontValue;
    bool visible = true;
    bool checkedValue = false;
    bool readOnlyValue = false;
    const char *accessibleName = nullptr;  // for controls without a caption

    ControlRow &colour(QRgb c) { colourValue = c; return *this; }
    ControlRow &brush(QRgb c) { colourValue = c; return *this; }
    ControlRow &pen(QRgb c) { penValue = c; return *this; }
    ControlRow &penWidth(int w) { penWidthValue = w; return *this; }
    ControlRow &clear() { clearBrush = true; return *this; }
    ControlRow &font(FontSpec f) { fontValue = f; return *this; }
    ControlRow &hidden() { visible = false; return *this; }
    ControlRow &checked() { checkedValue = true; return *this; }
    ControlRow &readOnly() { readOnlyValue = true; return *this; }
    ControlRow &name(const char *n) { accessibleName = n; return *this; }
};

template <class W>
ControlRow makeRow(const char *n, W *TForm1::*m, Panel *TForm1::*parent, QRect place, const char *caption = nullptr)
{
    ControlRow r;
    r.objectName = n;
    r.member = m;
    r.parent = parent;
    r.place = place;
    r.caption = caption;
    return r;
}

inline ControlRow shape(const char *n, Shape *TForm1::*m, Panel *TForm1::*p, QRect r)
{
    ControlRow row = makeRow(n, m, p, r);
    row.colourValue = qRgb(255, 255, 255);
    return row;
}
inline ControlRow label(const char *n, Label *TForm1::*m, Panel *TForm1::*p, QRect r, const char *caption)
{
    return makeRow(n, m, p, r, caption);
}
inline ControlRow image(const char *n, Image *TForm1::*m, Panel *TForm1::*p, QRect r) { return makeRow(n, m, p, r); }
inline ControlRow paintBox(const char *n, PaintBox *TForm1::*m, Panel *TForm1::*p, QRect r) { return makeRow(n, m, p, r); }
inline ControlRow panel(const char *n, Panel *TForm1::*m, Panel *TForm1::*p, QRect r) { return makeRow(n, m, p, r); }
inline ControlRow edit(const char *n, Edit *TForm1::*m, Panel *TForm1::*p, QRect r, const char *text)
{
    return makeRow(n, m, p, r, text);
}
inline ControlRow button(const char *n, Button *TForm1::*m, Panel *TForm1::*p, QRect r, const char *caption)
{
    return makeRow(n, m, p, r, caption);
}
inline ControlRow radio(const char *n, RadioButton *TForm1::*m, Panel *TForm1::*p, QRect r, const char *caption)
{
    return makeRow(n, m, p, r, caption);
}
inline ControlRow progress(const char *n, ProgressBar *TForm1::*m, Panel *TForm1::*p, QRect r) { return makeRow(n, m, p, r); }
inline ControlRow scrollBar(const char *n, ScrollBar *TForm1::*m, Panel *TForm1::*p, QRect r) { return makeRow(n, m, p, r); }

// The window's controls in creation order, and its keyboard order by name.
const std::vector<ControlRow> &TForm1Definition();

// The radio button and the label picture of each nuclide, in the order of
// model::Nuclides: their names in the form and the members they fill.
struct NuclideControlRow {
    const char *nuclide;  // id, as in model::Nuclides
    const char *buttonName;
    RadioButton *TForm1::*button;
    const char *labelName;
    Image *TForm1::*label;
};
const std::vector<NuclideControlRow> &TForm1NuclideControls();
// The measuring-time buttons, in the order of lab::MeasuringTimes.
const std::array<RadioButton *TForm1::*, 4> &TForm1MeasuringTimeButtons();
// The row of a nuclide id that the table has.
const NuclideControlRow &nuclideControlsOf(const char *id);
const std::vector<const char *> &TForm1TabOrder();
