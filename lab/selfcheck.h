#pragma once

// The pupils' self-check of an unknown sample: the pupil states Emax with
// its standard uncertainty σ and names the nuclide; the check judges both
// against the hidden nuclide. Plain C++, no Qt. Results are data; the
// window says them in sentences.
//
// The rule, with E and σ in MeV and Emax the model's endpoint energy of
// the hidden nuclide (model::NuclideParameters::EMax):
//     E and σ finite, E > 0, σ > 0                    else NotANumber
//     σ ≤ 0.1·E                                       else UncertaintyTooLarge
//     |E − Emax| ≤ 2·σ                                else OutsideTwoSigma
// and then Emax is Consistent. Two standard uncertainties cover about 95 %
// of the values a careful measurement gives (a normal distribution), so a
// good result is rarely called wrong. Without a bound on σ any answer could
// be made "consistent" by stating a large enough uncertainty; 10 % is what
// a scan of the school apparatus reaches with ease. Both comparisons allow
// a relative 1e-9 for the binary rounding of decimal inputs, so that a
// value typed exactly on an edge (1,81 ± 0,05 against 1,71) counts as on
// it. The nuclide is right when its id is the hidden one's.

#include "nuclides.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace lab {

enum class EMaxVerdict {
    Consistent,           // within 2σ of the model's value, σ ≤ 10 % of E
    OutsideTwoSigma,      // σ is fine, but the value lies more than 2σ away
    UncertaintyTooLarge,  // σ > 10 % of E
    NotANumber,           // E or σ not finite, or not above zero
};

// The largest uncertainty the check accepts, as a fraction of the stated E.
constexpr double MaxRelativeUncertainty = 0.10;
// How many standard uncertainties a consistent value may lie away.
constexpr double ConsistentSigmas = 2;

EMaxVerdict judgeEMax(double eMax, double sigma, double modelEMax);

// What the pupil enters. NaN stands for a number not given.
struct CheckEntry {
    double eMax = std::numeric_limits<double>::quiet_NaN();   // MeV
    double sigma = std::numeric_limits<double>::quiet_NaN();  // MeV
    std::string nuclide;  // a table id ("P-32"); empty when none is named
    bool operator==(const CheckEntry &o) const
    {
        const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
        return same(eMax, o.eMax) && same(sigma, o.sigma) && nuclide == o.nuclide;
    }
};

struct CheckResult {
    EMaxVerdict eMax = EMaxVerdict::NotANumber;
    bool nuclideRight = false;
    bool right() const { return eMax == EMaxVerdict::Consistent && nuclideRight; }
    bool operator==(const CheckResult &) const = default;
};

CheckResult judgeCheck(const CheckEntry &entry, const model::NuclideParameters &sample);

// How many tries a lesson gives: none (no check), one, two (the default),
// or any number, the answer shown only when the pupil asks for it.
enum class CheckTries { Off, One, Two, Any };
constexpr CheckTries DefaultCheckTries = CheckTries::Two;
// The tries of a setting; none for Any (and 0 for Off).
std::optional<int> triesOf(CheckTries tries);

// The self-check as it stands. The entries a pupil typed override what the
// fit gives (Experiment::checkEntry fills in the rest).
struct SelfCheckState {
    CheckTries tries = DefaultCheckTries;
    std::optional<double> eMax, sigma;  // MeV, as typed; none: the fit's
    std::string nuclide;                // as named; empty: none yet
    int triesUsed = 0;
    std::optional<CheckEntry> judged;   // the entry of the last try
    std::optional<CheckResult> result;  // its result
    bool answerShown = false;           // the nuclide and its Emax are shown
    bool operator==(const SelfCheckState &) const = default;

    // Tries left; none for any number.
    std::optional<int> triesLeft() const;
    // Solved, or the answer shown: no more tries count.
    bool finished() const { return answerShown || (result && result->right()); }
};

} // namespace lab
