#pragma once

// The straight-line fit the Kurie analysis uses. Plain C++, no Qt.

#include <vector>

namespace lab {

// Weighted least squares for y = a + b·x, weights wᵢ = 1/σᵢ²:
//     S = Σw, x̄ = Σw·x/S, ȳ = Σw·y/S, Sxx = Σw·(x − x̄)²,
//     b = Σw·(x − x̄)·y / Sxx,  a = ȳ − b·x̄,
//     σ²(b) = 1/Sxx,  σ²(a) = 1/S + x̄²/Sxx,  cov(a, b) = −x̄/Sxx,
//     χ² = Σw·(y − a − b·x)²,  ndf = n − 2.
// The endpoint is the zero of the line, Emax = −a/b, with
//     σ²(Emax) = (σ²(a) + 2·Emax·cov(a, b) + Emax²·σ²(b)) / b²
//              = (1/S + (Emax − x̄)²/Sxx) / b²      [MeV²].
enum class FitStatus {
    Ok,
    TooFewPoints,   // fewer than two usable points in the range
    SameEnergy,     // all points at one energy: no slope
    NotFalling,     // slope ≥ 0: the line never comes down to zero
    NotFinite,      // an input or a result is not a finite number
};

struct LineFit {
    FitStatus status = FitStatus::TooFewPoints;
    int points = 0;
    double a = 0, b = 0;                       // K = a + b·E
    double varA = 0, varB = 0, covAB = 0;
    double chi2 = 0;
    int ndf = 0;
    double chi2PerNdf = 0;                     // 0 when ndf = 0
    double eMax = 0, sigmaEMax = 0;            // MeV
    bool ok() const { return status == FitStatus::Ok; }
};

struct XYS {
    double x, y, sigma;
};

// The fit of any points; every output is finite, all zero when not ok.
LineFit fitLine(const std::vector<XYS> &points);

} // namespace lab
