#pragma once

// One row of the window definition and the small builders the table is
// written with, e.g.
//   shape(C(Shape1), nullptr, {508, 128, 109, 41}).brush(Role::TubeBody).penWidth(3)
// Colours are roles of the colour profile (kit/colours.h).

#include "colours.h"
#include "controls.h"

#include <QRect>
#include <QRgb>

#include <array>
#include <optional>
#include <variant>
#include <vector>

// The window's controls, with their captions (or what they show), as the
// table below creates them. TForm1 holds them; its users reach the
// experiment through its commands, not through the controls.
struct TForm1Controls {
    Shape *Shape1 = nullptr;             // Shape1: Zählrohr
    Shape *Shape2 = nullptr;             // Shape2: Präparathalter
    Shape *Shape3 = nullptr;             // Shape3: Zähldraht
    Shape *Shape4 = nullptr;             // Shape4: Zählrohröffnung
    Shape *Shape5 = nullptr;             // Shape5: Leitung zum Zähler
    Shape *Shape6 = nullptr;             // Shape6: Leitung zur Feldregelung
    Shape *Shape7 = nullptr;             // Shape7: Leitung zur Präparatwahl
    Shape *Shape8 = nullptr;             // Shape8: Arbeitsfläche
    Shape *Shape9 = nullptr;             // Shape9: Rahmen der Schaltflächen
    Shape *Shape10 = nullptr;            // Shape10: Trennlinie
    Shape *Shape11 = nullptr;            // Shape11: Leitung zum Zähler
    Shape *Shape12 = nullptr;            // Shape12: linker Spaltblock
    Shape *Shape13 = nullptr;            // Shape13: rechter Spaltblock
    Shape *Shape14 = nullptr;            // Shape14: Umriss des Präparathalters
    Shape *Shape15 = nullptr;            // Shape15: Umriss des Zählrohrs
    Shape *Shape16 = nullptr;            // Shape16: Rahmen
    Shape *Shape17 = nullptr;            // Shape17: Rahmen
    Shape *Shape18 = nullptr;            // Shape18: Rahmen
    Shape *Shape19 = nullptr;            // Shape19: Unterlage
    Label *Label1 = nullptr;             // Label1: credit line on the info page
    Label *Label3 = nullptr;             // Label3: Zähler
    Label *Label4 = nullptr;             // Label4: Messzeit
    Label *Label5 = nullptr;             // Label5: "       Regelung des Magnetfeldes  "
    Label *Label6 = nullptr;             // Label6: magnetische Flußdichte (Tesla)
    Label *Label7 = nullptr;             // Label7: Zählrohr
    Label *apparatusMark = nullptr;      // "reale Apparatur" under the tube while it runs
    Label *Label8 = nullptr;             // Label8: Präparat
    Label *Label9 = nullptr;             // Label9: "      Präparate   "
    Label *Label10 = nullptr;            // Label10: reine Beta-Strahler
    Label *Label11 = nullptr;            // Label11: Beta-Gamma-Strahler
    Image *Image1 = nullptr;             // Image1: field region, background of the paths
    Image *Image2 = nullptr;             // Image2: label Ar-42
    Image *Image3 = nullptr;             // Image3: label P-32
    Image *Image4 = nullptr;             // Image4: label H-3
    Image *Image5 = nullptr;             // Image5: label Kr-85
    Image *Image6 = nullptr;             // Image6: label C-14
    Image *Image7 = nullptr;             // Image7: label Ar-41
    Image *Image8 = nullptr;             // Image8: label I-131
    Image *Image9 = nullptr;             // Image9: label Cs-137
    Image *Image12 = nullptr;            // Image12: label Y-90
    Image *Image13 = nullptr;            // Image13: label Pb-210
    Image *unknownSampleLabel = nullptr; // label X of the unknown sample
    Panel *Panel1 = nullptr;             // Panel1: Präparate
    Panel *Panel2 = nullptr;             // Panel2: Zähler
    Panel *Panel3 = nullptr;             // Panel3: Messzeit
    Panel *Panel4 = nullptr;             // Panel4: Regelung des Magnetfeldes
    Panel *Panel5 = nullptr;             // Panel5: the "Info" page
    Panel *Panel6 = nullptr;             // Panel6: the "Daten" page
    Panel *seriesPanel = nullptr; // the "Messreihe" page
    Panel *analysisPanel = nullptr; // the "Auswertung" page, over Messreihe
    Edit *Edit1 = nullptr;               // Edit1: flux density in tesla
    Edit *Edit2 = nullptr;               // Edit2: count rate fixed at Start (hidden)
    Edit *Edit3 = nullptr;               // Edit3: energy at the tube, MeV (hidden)
    Edit *Edit4 = nullptr;               // Edit4: counter ("Zähler")
    Edit *Edit6 = nullptr;               // Edit6: elapsed time ("Messzeit")
    Button *Button1 = nullptr;           // Button1: Start
    Button *Button2 = nullptr;           // Button2: Info
    Button *Button3 = nullptr;           // Button3: Ende
    Button *Button4 = nullptr;           // Button4: Daten
    Button *Button5 = nullptr;           // Button5: Schließen
    Button *Button6 = nullptr;           // Button6: schließen
    Button *Button7 = nullptr;           // Button7: Reset
    Button *seriesButton = nullptr; // Messreihe
    Button *closeSeriesButton = nullptr; // schließen (Messreihe)
    Button *closeAnalysisButton = nullptr; // schließen (Auswertung)
    RadioButton *RadioButton1 = nullptr; // RadioButton1: 5s
    RadioButton *RadioButton2 = nullptr; // RadioButton2: 10s
    RadioButton *RadioButton3 = nullptr; // RadioButton3: 15s
    RadioButton *RadioButton4 = nullptr; // RadioButton4: 20s
    RadioButton *RadioButton5 = nullptr; // RadioButton5: Tritium (H-3)
    RadioButton *RadioButton6 = nullptr; // RadioButton6: Kohlenstoff (C-14)
    RadioButton *RadioButton7 = nullptr; // RadioButton7: Phosphor (P-32)
    RadioButton *RadioButton8 = nullptr; // RadioButton8: Krypton (Kr-85)
    RadioButton *RadioButton9 = nullptr; // RadioButton9: Argon (Ar-42)
    RadioButton *RadioButton10 = nullptr; // RadioButton10: Argon (Ar-41)
    RadioButton *RadioButton11 = nullptr; // RadioButton11: Jod (I-131)
    RadioButton *RadioButton12 = nullptr; // RadioButton12: Cäsium (Cs-137)
    RadioButton *RadioButton13 = nullptr; // RadioButton13: Yttrium (Y-90)
    RadioButton *RadioButton14 = nullptr; // RadioButton14: Blei (Pb-210)
    PaintBox *PaintBox1 = nullptr;       // PaintBox1: Elektronenbahnen im Magnetfeld
    ProgressBar *ProgressBar1 = nullptr; // ProgressBar1: Fortschritt der Messung
    ScrollBar *ScrollBar1 = nullptr;     // ScrollBar1: Stärke des Magnetfeldes
};

using kit::Role;

struct FontSpec {
    int pixelSize = 0;  // 0: the parent's font
    bool bold = true;
    bool underline = false;
    std::optional<Role> colour;  // none: the parent's
};

struct ControlRow {
    using Member = std::variant<Shape *TForm1Controls::*, Label *TForm1Controls::*, Image *TForm1Controls::*, PaintBox *TForm1Controls::*,
                                Panel *TForm1Controls::*, Edit *TForm1Controls::*, Button *TForm1Controls::*, RadioButton *TForm1Controls::*,
                                ProgressBar *TForm1Controls::*, ScrollBar *TForm1Controls::*>;

    const char *objectName = nullptr;
    Member member;
    Panel *TForm1Controls::*parent = nullptr;  // nullptr: the window itself
    QRect place;
    const char *caption = nullptr;
    std::optional<Role> colourValue;  // panel and label background, shape brush; none: the parent's
    Role penValue = Role::ApparatusLine;
    int penWidthValue = 1;
    bool clearBrush = false;
    FontSpec fontValue;
    bool visible = true;
    bool checkedValue = false;
    bool readOnlyValue = false;
    const char *accessibleName = nullptr;  // for controls without a caption

    ControlRow &colour(Role c) { colourValue = c; return *this; }
    ControlRow &brush(Role c) { colourValue = c; return *this; }
    ControlRow &pen(Role c) { penValue = c; return *this; }
    ControlRow &penWidth(int w) { penWidthValue = w; return *this; }
    ControlRow &clear() { clearBrush = true; return *this; }
    ControlRow &font(FontSpec f) { fontValue = f; return *this; }
    ControlRow &hidden() { visible = false; return *this; }
    ControlRow &checked() { checkedValue = true; return *this; }
    ControlRow &readOnly() { readOnlyValue = true; return *this; }
    ControlRow &name(const char *n) { accessibleName = n; return *this; }
};

template <class W>
ControlRow makeRow(const char *n, W *TForm1Controls::*m, Panel *TForm1Controls::*parent, QRect place, const char *caption = nullptr)
{
    ControlRow r;
    r.objectName = n;
    r.member = m;
    r.parent = parent;
    r.place = place;
    r.caption = caption;
    return r;
}

inline ControlRow shape(const char *n, Shape *TForm1Controls::*m, Panel *TForm1Controls::*p, QRect r)
{
    ControlRow row = makeRow(n, m, p, r);
    row.colourValue = Role::ShapeFill;
    return row;
}
inline ControlRow label(const char *n, Label *TForm1Controls::*m, Panel *TForm1Controls::*p, QRect r, const char *caption)
{
    return makeRow(n, m, p, r, caption);
}
inline ControlRow image(const char *n, Image *TForm1Controls::*m, Panel *TForm1Controls::*p, QRect r) { return makeRow(n, m, p, r); }
inline ControlRow paintBox(const char *n, PaintBox *TForm1Controls::*m, Panel *TForm1Controls::*p, QRect r) { return makeRow(n, m, p, r); }
inline ControlRow panel(const char *n, Panel *TForm1Controls::*m, Panel *TForm1Controls::*p, QRect r) { return makeRow(n, m, p, r); }
inline ControlRow edit(const char *n, Edit *TForm1Controls::*m, Panel *TForm1Controls::*p, QRect r, const char *text)
{
    return makeRow(n, m, p, r, text);
}
inline ControlRow button(const char *n, Button *TForm1Controls::*m, Panel *TForm1Controls::*p, QRect r, const char *caption)
{
    return makeRow(n, m, p, r, caption);
}
inline ControlRow radio(const char *n, RadioButton *TForm1Controls::*m, Panel *TForm1Controls::*p, QRect r, const char *caption)
{
    return makeRow(n, m, p, r, caption);
}
inline ControlRow progress(const char *n, ProgressBar *TForm1Controls::*m, Panel *TForm1Controls::*p, QRect r) { return makeRow(n, m, p, r); }
inline ControlRow scrollBar(const char *n, ScrollBar *TForm1Controls::*m, Panel *TForm1Controls::*p, QRect r) { return makeRow(n, m, p, r); }

// The window's controls in creation order, and its keyboard order by name.
const std::vector<ControlRow> &TForm1Definition();

// The radio button and the label picture of each nuclide, in the order of
// model::Nuclides: their names in the form and the members they fill.
struct NuclideControlRow {
    const char *nuclide;  // id, as in model::Nuclides
    const char *buttonName;
    RadioButton *TForm1Controls::*button;
    const char *labelName;
    Image *TForm1Controls::*label;
};
const std::vector<NuclideControlRow> &TForm1NuclideControls();
// The measuring-time buttons, in the order of lab::MeasuringTimes.
const std::array<RadioButton *TForm1Controls::*, 4> &TForm1MeasuringTimeButtons();
// The row of a nuclide id that the table has.
const NuclideControlRow &nuclideControlsOf(const char *id);
const std::vector<const char *> &TForm1TabOrder();
