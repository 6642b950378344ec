/*
 * Fits a weighted straight line in two passes: the first finds the weighted means, the second sums
 * deviations from them, which give slope, intercept, variances and the line's zero. Input that
 * cannot carry a falling line leaves early with a status.
 */
#include "linefit.h"

#include <cmath>

namespace lab {

LineFit fitLine(const std::vector<XYS> &points)
{
    LineFit f;
    f.points = int(points.size());
    for (const auto &p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.sigma) || p.sigma <= 0) {
            f.status = FitStatus::NotFinite;
            return f;
        }
    if (points.size() < 2) {
        f.status = FitStatus::TooFewPoints;
        return f;
    }
    double S = 0, Sx = 0, Sy = 0;
    for (const auto &p : points) {
        const double w = 1 / (p.sigma * p.sigma);
        S += w;
        Sx += w * p.x;
        Sy += w * p.y;
    }
    const double xm = Sx / S, ym = Sy / S;
    double Sxx = 0, Sxy = 0;
    for (const auto &p : points) {
        const double w = 1 / (p.sigma * p.sigma);
        Sxx += w * (p.x - xm) * (p.x - xm);
        // y stays uncentred because the weighted deviations of x sum to zero, so ym would drop
        // out.
        Sxy += w * (p.x - xm) * p.y;
    }
    // Energies that differ only in their last bits carry no slope either.
    double spread = 0;
    for (const auto &p : points)
        spread = std::max(spread, std::fabs(p.x - xm));
    if (!(Sxx > 0) || spread <= 1e-12 * std::fabs(xm)) {
        f.status = FitStatus::SameEnergy;
        return f;
    }
    // Results gather in r while f keeps only status and point count, so a later failure returns no
    // half-finished numbers.
    LineFit r = f;
    r.b = Sxy / Sxx;
    r.a = ym - r.b * xm;
    r.varB = 1 / Sxx;
    r.varA = 1 / S + xm * xm / Sxx;
    r.covAB = -xm / Sxx;
    for (const auto &p : points) {
        const double d = (p.y - r.a - r.b * p.x) / p.sigma;
        r.chi2 += d * d;
    }
    r.ndf = f.points - 2;
    r.chi2PerNdf = r.ndf > 0 ? r.chi2 / r.ndf : 0;
    // Negated so that a NaN slope is caught here too.
    if (!(r.b < 0)) {
        f.status = std::isfinite(r.b) ? FitStatus::NotFalling : FitStatus::NotFinite;
        return f;
    }
    // Points (1, 2) and (2, 1) with sigma 1 give b = -1, a = 3 and a zero at 3.
    r.eMax = -r.a / r.b;
    r.sigmaEMax = std::sqrt(1 / S + (r.eMax - xm) * (r.eMax - xm) / Sxx) / std::fabs(r.b);
    for (double v : {r.a, r.b, r.varA, r.varB, r.covAB, r.chi2, r.chi2PerNdf, r.eMax, r.sigmaEMax})
        if (!std::isfinite(v)) {
            f.status = FitStatus::NotFinite;
            return f;
        }
    r.status = FitStatus::Ok;
    return r;
}

} // namespace lab
