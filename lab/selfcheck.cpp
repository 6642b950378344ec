/*
 * Judges a stated endpoint energy and a named nuclide separately against the hidden sample, and
 * works out the tries left from the setting and those used.
 */
#include "selfcheck.h"

#include <algorithm>

namespace lab {

namespace {
// Binary rounding of decimal inputs: 1.81 − 1.71 is a little above 0.1.
constexpr double Allowance = 1 + 1e-9;
} // namespace

EMaxVerdict judgeEMax(double eMax, double sigma, double modelEMax)
{
    if (!std::isfinite(eMax) || !std::isfinite(sigma) || !(eMax > 0) || !(sigma > 0))
        return EMaxVerdict::NotANumber;
    // Tested before the distance, since a large sigma would widen that limit: 1.8 ± 0.2 stops
    // here, as 0.2 exceeds 0.18.
    if (sigma > MaxRelativeUncertainty * eMax * Allowance)
        return EMaxVerdict::UncertaintyTooLarge;
    if (std::fabs(eMax - modelEMax) > ConsistentSigmas * sigma * Allowance)
        return EMaxVerdict::OutsideTwoSigma;
    return EMaxVerdict::Consistent;
}

CheckResult judgeCheck(const CheckEntry &entry, const model::NuclideParameters &sample)
{
    return {judgeEMax(entry.eMax, entry.sigma, sample.EMax), entry.nuclide == sample.id};
}

std::optional<int> triesOf(CheckTries tries)
{
    switch (tries) {
    case CheckTries::Off: return 0;
    case CheckTries::One: return 1;
    case CheckTries::Two: return 2;
    case CheckTries::Any: break;
    }
    // Empty means unlimited, which callers must keep apart from 0, no tries.
    return std::nullopt;
}

std::optional<int> SelfCheckState::triesLeft() const
{
    const std::optional<int> all = triesOf(tries);
    if (!all)
        return std::nullopt;
    // Two tries with three used give 0, not -1.
    return std::max(0, *all - triesUsed);
}

} // namespace lab
