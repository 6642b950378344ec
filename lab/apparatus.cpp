#include "apparatus.h"

namespace lab {

namespace {

bool within(double v, double lo, double hi) { return v >= lo && v <= hi; }  // false for NaN

} // namespace

void ApparatusSettings::restoreDefaults()
{
    const ApparatusKind k = kind;
    *this = ApparatusSettings{};
    kind = k;
}

ApparatusValue firstBadValue(const ApparatusSettings &s)
{
    if (s.kind != ApparatusKind::Ideal && s.kind != ApparatusKind::Real)
        return ApparatusValue::Kind;
    if (!within(s.windowThickness, 0, MaxWindowThickness))
        return ApparatusValue::WindowThickness;
    if (!within(s.momentumWidth, MinMomentumWidth, MaxMomentumWidth))
        return ApparatusValue::MomentumWidth;
    if (!within(s.deadTime, 0, MaxDeadTime))
        return ApparatusValue::DeadTime;
    if (!within(s.activity, MinActivity, MaxActivity))
        return ApparatusValue::Activity;
    return ApparatusValue::None;
}

} // namespace lab
