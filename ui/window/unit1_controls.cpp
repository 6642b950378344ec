// The window definition: every control with its place, colours, font and
// caption, one row each, in creation order. Behaviour lives in unit1.cpp.

#include "unit1.h"
#include "unit1_controls.h"

#include <QFont>
#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace {

using F = TForm1Controls;

// The classic window's colours by what they colour (kit/colours.h).
constexpr Role WorkingArea = Role::WorkingArea;
constexpr Role Frame = Role::WorkingAreaLine;
constexpr Role Lead = Role::Lead;
constexpr Role Teal = Role::Panel;
constexpr Role DeepTeal = Role::PanelHeading;
constexpr Role PanelFrame = Role::PanelFrame;
constexpr Role Outline = Role::Outline;
constexpr Role TubeGrey = Role::TubeBody;

// Fonts of the table: size in pixels, bold, underline, colour.
// Captions are white in the classic window, values black.
constexpr FontSpec Bold16Caption{16, true, false, Role::Caption};
constexpr FontSpec Bold13Caption{13, true, false, Role::Caption};
constexpr FontSpec Bold13CaptionUnderlined{13, true, true, Role::Caption};
constexpr FontSpec Bold16Value{16, true, false, Role::Value};
constexpr FontSpec Bold13Value{13, true, false, Role::Value};
constexpr FontSpec Regular11Caption{11, false, false, Role::Caption};
constexpr FontSpec Regular11Note{11, false, false, Role::NoteText};
constexpr FontSpec Bold16Text{16, true, false, std::nullopt};

#define C(name) #name, &F::name

} // namespace

const std::vector<ControlRow> &TForm1Definition()
{
    static const std::vector<ControlRow> rows = {
        // Apparatus area
        shape(C(Shape8), nullptr, {8, 8, 1009, 689}).brush(WorkingArea).pen(Frame).name(QT_TRANSLATE_NOOP("TForm1", "Arbeitsfläche")),
        shape(C(Shape1), nullptr, {508, 128, 109, 41}).brush(TubeGrey).penWidth(3).name(QT_TRANSLATE_NOOP("TForm1", "Zählrohr")),
        shape(C(Shape4), nullptr, {508, 144, 7, 7}).brush(TubeGrey).pen(TubeGrey).name(QT_TRANSLATE_NOOP("TForm1", "Zählrohröffnung")),
        shape(C(Shape3), nullptr, {520, 147, 97, 1}).name(QT_TRANSLATE_NOOP("TForm1", "Zähldraht")),
        shape(C(Shape5), nullptr, {583, 106, 81, 3}).pen(Lead).penWidth(3).name(QT_TRANSLATE_NOOP("TForm1", "Leitung zum Zähler")),
        label(C(Label7), nullptr, {528, 176, 68, 20}, QT_TRANSLATE_NOOP("TForm1", "Zählrohr")).colour(WorkingArea).font(Bold16Caption),
        shape(C(Shape6), nullptr, {504, 274, 169, 3}).pen(Lead).penWidth(3).name(QT_TRANSLATE_NOOP("TForm1", "Leitung zur Feldregelung")),
        label(C(apparatusMark), nullptr, {512, 198, 100, 16}, QT_TRANSLATE_NOOP("TForm1", "reale Apparatur"))
            .colour(WorkingArea).font(Regular11Caption).hidden(),
        label(C(Label8), nullptr, {40, 556, 70, 20}, QT_TRANSLATE_NOOP("TForm1", "Präparat")).colour(WorkingArea).font(Bold16Caption),
        shape(C(Shape2), nullptr, {124, 501, 49, 122}).brush(Role::SourceHolder).penWidth(6).name(QT_TRANSLATE_NOOP("TForm1", "Präparathalter")),
        shape(C(Shape7), nullptr, {174, 562, 511, 3}).pen(Lead).penWidth(3).name(QT_TRANSLATE_NOOP("TForm1", "Leitung zur Präparatwahl")),
        shape(C(Shape9), nullptr, {8, 648, 1009, 49}).clear().pen(Frame).name(QT_TRANSLATE_NOOP("TForm1", "Rahmen der Schaltflächen")),
        shape(C(Shape11), nullptr, {581, 105, 3, 24}).pen(Lead).penWidth(3).name(QT_TRANSLATE_NOOP("TForm1", "Leitung zum Zähler")),
        shape(C(Shape12), nullptr, {127, 508, 18, 25}).brush(Role::SlitBlock).penWidth(6).name(QT_TRANSLATE_NOOP("TForm1", "linker Spaltblock")),
        shape(C(Shape13), nullptr, {152, 508, 18, 25}).brush(Role::SlitBlock).penWidth(6).name(QT_TRANSLATE_NOOP("TForm1", "rechter Spaltblock")),
        shape(C(Shape14), nullptr, {123, 496, 51, 129}).clear().pen(Outline).name(QT_TRANSLATE_NOOP("TForm1", "Umriss des Präparathalters")),
        shape(C(Shape15), nullptr, {507, 128, 110, 41}).clear().pen(Outline).name(QT_TRANSLATE_NOOP("TForm1", "Umriss des Zählrohrs")),
        image(C(Image2), nullptr, {130, 544, 37, 40}).hidden().name(QT_TRANSLATE_NOOP("TForm1", "Argon-42")),
        image(C(Image3), nullptr, {130, 544, 37, 40}).name(QT_TRANSLATE_NOOP("TForm1", "Phosphor-32")),
        image(C(Image4), nullptr, {130, 544, 37, 40}).hidden().name(QT_TRANSLATE_NOOP("TForm1", "Tritium")),
        image(C(Image5), nullptr, {130, 544, 37, 40}).hidden().name(QT_TRANSLATE_NOOP("TForm1", "Krypton-85")),
        image(C(Image6), nullptr, {130, 544, 37, 40}).hidden().name(QT_TRANSLATE_NOOP("TForm1", "Kohlenstoff-14")),
        image(C(Image7), nullptr, {130, 544, 37, 40}).hidden().name(QT_TRANSLATE_NOOP("TForm1", "Argon-41")),
        image(C(Image8), nullptr, {130, 544, 37, 40}).hidden().name(QT_TRANSLATE_NOOP("TForm1", "Jod-131")),
        image(C(Image9), nullptr, {130, 544, 37, 40}).hidden().name(QT_TRANSLATE_NOOP("TForm1", "Cäsium-137")),
        image(C(Image1), nullptr, {8, 8, 500, 500}).name(QT_TRANSLATE_NOOP("TForm1", "Magnetfeld")),
        paintBox(C(PaintBox1), nullptr, {8, 8, 500, 500}).name(QT_TRANSLATE_NOOP("TForm1", "Elektronenbahnen im Magnetfeld")),
        image(C(Image12), nullptr, {130, 544, 37, 40}).hidden().name(QT_TRANSLATE_NOOP("TForm1", "Yttrium-90")),
        image(C(Image13), nullptr, {130, 544, 37, 40}).hidden().name(QT_TRANSLATE_NOOP("TForm1", "Blei-210")),
        image(C(unknownSampleLabel), nullptr, {130, 544, 37, 40}).hidden().name(QT_TRANSLATE_NOOP("TForm1", "Unbekanntes Präparat X")),

        // Counter panel
        panel(C(Panel2), nullptr, {656, 32, 345, 177}).colour(Teal).font(Bold13Caption).name(QT_TRANSLATE_NOOP("TForm1", "Zähler")),
        label(C(Label3), &F::Panel2, {18, 12, 52, 20}, QT_TRANSLATE_NOOP("TForm1", "Zähler")).font(Bold16Caption),
        shape(C(Shape16), &F::Panel2, {0, 0, 345, 177}).clear().pen(PanelFrame).penWidth(2).name(QT_TRANSLATE_NOOP("TForm1", "Rahmen")),
        edit(C(Edit4), &F::Panel2, {12, 33, 65, 26}, "0").readOnly().font(Bold16Value).name(QT_TRANSLATE_NOOP("TForm1", "Zähler")),
        button(C(Button1), &F::Panel2, {90, 34, 75, 45}, QT_TRANSLATE_NOOP("TForm1", "Start")).font(Bold13Caption),
        panel(C(Panel3), &F::Panel2, {12, 88, 321, 81}).colour(Role::PanelInset).name(QT_TRANSLATE_NOOP("TForm1", "Messzeit")),
        button(C(Button7), &F::Panel2, {12, 62, 65, 17}, QT_TRANSLATE_NOOP("TForm1", "Reset")).font(Regular11Caption),
        label(C(Label4), &F::Panel3, {24, 17, 62, 16}, QT_TRANSLATE_NOOP("TForm1", "Messzeit")),
        radio(C(RadioButton1), &F::Panel3, {112, 8, 41, 17}, "5s"),
        progress(C(ProgressBar1), &F::Panel3, {11, 56, 150, 17}).name(QT_TRANSLATE_NOOP("TForm1", "Fortschritt der Messung")),
        radio(C(RadioButton2), &F::Panel3, {176, 8, 49, 17}, "10s").checked(),
        radio(C(RadioButton3), &F::Panel3, {112, 32, 49, 17}, "15s"),
        radio(C(RadioButton4), &F::Panel3, {176, 32, 49, 17}, "20s"),
        edit(C(Edit6), &F::Panel3, {256, 16, 41, 22}, "0").readOnly().font(Bold13Value).name(QT_TRANSLATE_NOOP("TForm1", "Messdauer")),

        // Hidden fields
        edit(C(Edit2), nullptr, {56, 712, 121, 22}, "Edit2").hidden().name(QT_TRANSLATE_NOOP("TForm1", "Zählrate")),
        edit(C(Edit3), nullptr, {192, 712, 233, 22}, "Edit3").hidden().name(QT_TRANSLATE_NOOP("TForm1", "Energie am Zählrohr")),

        // Field panel
        panel(C(Panel4), nullptr, {656, 236, 345, 129}).colour(Teal).name(QT_TRANSLATE_NOOP("TForm1", "Regelung des Magnetfeldes")),
        label(C(Label5), &F::Panel4, {32, 16, 271, 20}, QT_TRANSLATE_NOOP("TForm1", "       Regelung des Magnetfeldes  "))
            .colour(DeepTeal).font(Bold16Caption),
        label(C(Label6), &F::Panel4, {32, 96, 219, 16}, QT_TRANSLATE_NOOP("TForm1", "magnetische Flußdichte (Tesla)")).font(Bold13Caption),
        shape(C(Shape17), &F::Panel4, {0, 0, 345, 129}).clear().pen(PanelFrame).penWidth(2).name(QT_TRANSLATE_NOOP("TForm1", "Rahmen")),
        edit(C(Edit1), &F::Panel4, {262, 93, 57, 22}, "").readOnly().name(QT_TRANSLATE_NOOP("TForm1", "magnetische Flussdichte in Tesla")),
        scrollBar(C(ScrollBar1), &F::Panel4, {32, 64, 285, 12}).name(QT_TRANSLATE_NOOP("TForm1", "Stärke des Magnetfeldes")),

        // Nuclide panel
        panel(C(Panel1), nullptr, {656, 392, 345, 233}).colour(Teal).font(Bold13Caption).name(QT_TRANSLATE_NOOP("TForm1", "Präparate")),
        label(C(Label9), &F::Panel1, {104, 8, 125, 20}, QT_TRANSLATE_NOOP("TForm1", "      Präparate   ")).colour(DeepTeal).font(Bold16Caption),
        label(C(Label10), &F::Panel1, {16, 48, 131, 16}, QT_TRANSLATE_NOOP("TForm1", "reine Beta-Strahler")).font(Bold13CaptionUnderlined),
        label(C(Label11), &F::Panel1, {184, 48, 150, 16}, QT_TRANSLATE_NOOP("TForm1", "Beta-Gamma-Strahler")).font(Bold13CaptionUnderlined),
        shape(C(Shape10), &F::Panel1, {165, 48, 3, 177}).clear().pen(Role::PanelLine).name(QT_TRANSLATE_NOOP("TForm1", "Trennlinie")),
        shape(C(Shape18), &F::Panel1, {0, 0, 345, 233}).clear().pen(PanelFrame).penWidth(2).name(QT_TRANSLATE_NOOP("TForm1", "Rahmen")),
        radio(C(RadioButton5), &F::Panel1, {16, 80, 113, 17}, "Tritium (H-3)"),
        radio(C(RadioButton6), &F::Panel1, {16, 104, 145, 17}, "Kohlenstoff (C-14)"),
        radio(C(RadioButton7), &F::Panel1, {16, 128, 137, 17}, "Phosphor (P-32)").checked(),
        radio(C(RadioButton8), &F::Panel1, {16, 176, 129, 17}, "Krypton (Kr-85)"),
        radio(C(RadioButton9), &F::Panel1, {16, 152, 137, 17}, "Argon (Ar-42)"),
        radio(C(RadioButton10), &F::Panel1, {192, 80, 121, 17}, "Argon (Ar-41)"),
        radio(C(RadioButton11), &F::Panel1, {192, 104, 113, 17}, "Jod (I-131)"),
        radio(C(RadioButton12), &F::Panel1, {192, 128, 137, 17}, "Cäsium (Cs-137)"),
        radio(C(RadioButton13), &F::Panel1, {16, 200, 113, 17}, "Yttrium (Y-90)"),
        radio(C(RadioButton14), &F::Panel1, {192, 152, 113, 17}, "Blei (Pb-210)"),

        // Buttons and pages
        button(C(Button2), nullptr, {734, 660, 75, 25}, QT_TRANSLATE_NOOP("TForm1", "Info")),
        button(C(Button3), nullptr, {918, 660, 75, 25}, QT_TRANSLATE_NOOP("TForm1", "Ende")),
        button(C(Button4), nullptr, {826, 660, 75, 25}, QT_TRANSLATE_NOOP("TForm1", "Daten")),
        button(C(seriesButton), nullptr, {642, 660, 75, 25}, QT_TRANSLATE_NOOP("TForm1", "Messreihe")),
        panel(C(Panel5), nullptr, {8, 8, 1009, 689}).colour(WorkingArea).hidden().name(QT_TRANSLATE_NOOP("TForm1", "Info")),
        shape(C(Shape19), &F::Panel5, {676, 632, 177, 41}).brush(Role::NoteBase).name(QT_TRANSLATE_NOOP("TForm1", "Unterlage")),
        label(C(Label1), &F::Panel5, {848, 28, 119, 13}, "").colour(Role::Note).font(Regular11Note).name(QT_TRANSLATE_NOOP("TForm1", "Hinweis")),
        button(C(Button5), &F::Panel5, {688, 640, 153, 25}, QT_TRANSLATE_NOOP("TForm1", "Schließen")).font(Bold16Text),
        panel(C(Panel6), nullptr, {8, 8, 1009, 689}).colour(WorkingArea).hidden().name(QT_TRANSLATE_NOOP("TForm1", "Daten")),
        button(C(Button6), &F::Panel6, {456, 644, 129, 25}, QT_TRANSLATE_NOOP("TForm1", "schließen")).font(Bold16Text),
        panel(C(seriesPanel), nullptr, {8, 8, 1009, 689}).colour(WorkingArea).hidden().name(QT_TRANSLATE_NOOP("TForm1", "Messreihe")),
        button(C(closeSeriesButton), &F::seriesPanel, {456, 644, 129, 25}, QT_TRANSLATE_NOOP("TForm1", "schließen")).font(Bold16Text),
        panel(C(analysisPanel), nullptr, {8, 8, 1009, 689}).colour(WorkingArea).hidden().name(QT_TRANSLATE_NOOP("TForm1", "Auswertung")),
        button(C(closeAnalysisButton), &F::analysisPanel, {456, 644, 129, 25}, QT_TRANSLATE_NOOP("TForm1", "schließen")).font(Bold16Text),
    };
    return rows;
}

const std::array<RadioButton *TForm1Controls::*, 4> &TForm1MeasuringTimeButtons()
{
    static const std::array<RadioButton *TForm1Controls::*, 4> buttons = {&TForm1Controls::RadioButton1, &TForm1Controls::RadioButton2,
                                                                &TForm1Controls::RadioButton3, &TForm1Controls::RadioButton4};
    return buttons;
}

const std::vector<NuclideControlRow> &TForm1NuclideControls()
{
    static const std::vector<NuclideControlRow> rows = {
        {"H-3", C(RadioButton5), C(Image4)},     {"C-14", C(RadioButton6), C(Image6)},
        {"P-32", C(RadioButton7), C(Image3)},    {"Kr-85", C(RadioButton8), C(Image5)},
        {"Ar-42", C(RadioButton9), C(Image2)},   {"Ar-41", C(RadioButton10), C(Image7)},
        {"I-131", C(RadioButton11), C(Image8)},  {"Cs-137", C(RadioButton12), C(Image9)},
        {"Y-90", C(RadioButton13), C(Image12)},  {"Pb-210", C(RadioButton14), C(Image13)},
    };
    return rows;
}

const NuclideControlRow &nuclideControlsOf(const char *id)
{
    const auto &rows = TForm1NuclideControls();
    const auto row = std::find_if(rows.begin(), rows.end(), [id](const NuclideControlRow &c) {
        return std::strcmp(c.nuclide, id) == 0;
    });
    Q_ASSERT(row != rows.end());
    return *row;
}

// Keyboard order over the whole window, panels opened up. Panels, the
// progress bar, hidden fields and unchecked radio buttons are skipped by their
// focus policy, not by leaving them out here.
const std::vector<const char *> &TForm1TabOrder()
{
    static const std::vector<const char *> order = {
        "Edit2", "Edit3",
        "Edit4", "Button1",
        "RadioButton1", "ProgressBar1", "RadioButton2", "RadioButton3", "RadioButton4", "Edit6",
        "Button7",
        "Edit1", "ScrollBar1",
        "RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8", "RadioButton9",
        "RadioButton10", "RadioButton11", "RadioButton12", "RadioButton13", "RadioButton14",
        "Button2", "Button3", "Button4", "seriesButton",
        "Button5", "Button6", "closeSeriesButton", "closeAnalysisButton",
    };
    return order;
}
