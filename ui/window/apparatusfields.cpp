/*
 * One static table describes the four numbers of the real apparatus, and the other functions work
 * from its entries. Going out, shown() multiplies the lab's value by the field's scale and rounds
 * it; coming back, withShown() rounds, checks the range and divides again, changing only its own
 * copy of the settings. Texts are looked up at each call, so they follow a change of language.
 */
#include "apparatusfields.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// With the default rounding mode a tie goes to the even digit: 2.25 at one decimal is 22.5, then
// 22, then 2.2.
double roundedTo(double v, int decimals)
{
    const double unit = std::pow(10.0, decimals);
    return std::nearbyint(v * unit) / unit;
}

} // namespace

namespace ApparatusFields {

const std::array<Field, 4> &fields()
{
    using S = lab::ApparatusSettings;
    // The labels are only marked for translation here; label() looks them up. Being static, the
    // table outlives every reference handed out.
    static const std::array<Field, 4> table{{
        {"windowThickness", QT_TRANSLATE_NOOP("ApparatusDialog", "Zählrohrfenster (Glimmer) in mg/cm²"),
         &S::windowThickness, 1, 0, lab::MaxWindowThickness, 1, 0.5},
        {"momentumWidth", QT_TRANSLATE_NOOP("ApparatusDialog", "Impulsfenster Δp/p in %"), &S::momentumWidth, 100,
         lab::MinMomentumWidth, lab::MaxMomentumWidth, 1, 0.5},
        {"deadTime", QT_TRANSLATE_NOOP("ApparatusDialog", "Totzeit des Zählrohrs in µs"), &S::deadTime, 1e6, 0,
         lab::MaxDeadTime, 0, 10},
        {"activity", QT_TRANSLATE_NOOP("ApparatusDialog", "Aktivität des Präparats in kBq"), &S::activity, 1,
         lab::MinActivity, lab::MaxActivity, 0, 10},
    }};
    return table;
}

QString title()
{
    return QCoreApplication::translate("ApparatusDialog", "Apparatur");
}

QString kindText(lab::ApparatusKind kind)
{
    return kind == lab::ApparatusKind::Real
               ? QCoreApplication::translate("ApparatusDialog", "reale Apparatur: wie ein Schulgerät mit Zählrohr")
               : QCoreApplication::translate("ApparatusDialog",
                                             "ideale Apparatur: jedes Elektron der eingestellten Energie wird gezählt");
}

QString label(const Field &f)
{
    return QCoreApplication::translate("ApparatusDialog", f.label);
}

QString standardText(const Field &f)
{
    const lab::ApparatusSettings defaults;
    return QCoreApplication::translate("ApparatusDialog", "Standard: %1")
        .arg(QLocale().toString(shown(f, defaults), 'f', f.decimals));
}

QString defaultsText()
{
    return QCoreApplication::translate("ApparatusDialog", "Standardwerte");
}

double shown(const Field &f, const lab::ApparatusSettings &s)
{
    return roundedTo(s.*f.value * f.scale, f.decimals);
}

std::optional<lab::ApparatusSettings> withShown(const Field &f, lab::ApparatusSettings s, double shownValue)
{
    // A NaN stays NaN here and fails both comparisons, so the negated test turns it down as well.
    const double v = roundedTo(shownValue, f.decimals);
    // Compared in the shown unit, as the field's range is: 0.5 % is the
    // lab's 0.005 whatever the last bit of 0.5 / 100.
    if (!(v >= roundedTo(f.min * f.scale, f.decimals) && v <= roundedTo(f.max * f.scale, f.decimals)))
        return std::nullopt;
    // Back in the lab's unit, 50 µs become 50 / 1e6 = 0.00005. The clamp catches a limit that
    // rounding or the division moved slightly past the lab's own.
    s.*f.value = std::clamp(v / f.scale, f.min, f.max);
    return s;
}

} // namespace ApparatusFields
