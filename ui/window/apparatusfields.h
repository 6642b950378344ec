#pragma once

// The teacher's settings of the apparatus as the window offers them: the
// two kinds and the four numbers of the real apparatus, each in the unit
// it is shown in, with its range, its decimals and its default. The
// apparatus dialog and the browser's layer for screen readers both show
// them from here, in the same words.

#include "apparatus.h"

#include <QString>

#include <array>
#include <optional>

namespace ApparatusFields {

struct Field {
    const char *id;     // as the session file names the value
    const char *label;  // with its unit; translated by label()
    double lab::ApparatusSettings::*value;
    double scale;       // shown value = lab value * scale
    double min, max;    // the lab's range, in the lab's unit
    int decimals;       // shown
    double step;        // shown
};

const std::array<Field, 4> &fields();

// The window's texts, in the language installed now.
QString title();
QString kindText(lab::ApparatusKind kind);
QString label(const Field &f);
QString standardText(const Field &f);  // "Standard: 2,0", in the user's locale
QString defaultsText();

// A value as the field shows it, rounded to its decimals.
double shown(const Field &f, const lab::ApparatusSettings &s);
// `s` with the field set to `shownValue` (rounded to the field's decimals,
// as the field takes it), or nothing when it lies outside the range.
std::optional<lab::ApparatusSettings> withShown(const Field &f, lab::ApparatusSettings s, double shownValue);

} // namespace ApparatusFields
