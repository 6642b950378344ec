#include "trajectories.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace picture {

namespace {

using model::roundEven;

constexpr int FirstColumn = SourceX + 1;  // column 140 lies outside every disc
constexpr int Columns = PictureSize - FirstColumn;

// For each pixel right of the source, the smallest radius f whose disc
// contains the pixel centre. With u = 2x - 279 and Y = 2y - 999 the disc test
// (u - 2f)^2 + Y^2 < (2f - 1)^2 becomes u^2 + Y^2 - 1 < 4 f (u - 1), so the
// pixel lies in every disc with f > (u^2 + Y^2 - 1) / (4 (u - 1)). The discs
// are nested, so this one number per pixel decides the whole picture.
struct MinRadiusTable {
    std::vector<std::uint32_t> f;
    std::uint32_t largest = 0;

    MinRadiusTable() : f(std::size_t(PictureSize) * Columns)
    {
        for (int y = 0; y < PictureSize; ++y) {
            const std::int64_t Y = 2 * y - (2 * SourceY - 1);
            for (int x = FirstColumn; x < PictureSize; ++x) {
                const std::int64_t u = 2 * x - (2 * SourceX - 1);
                const std::int64_t v = (u * u + Y * Y - 1) / (4 * (u - 1)) + 1;
                f[std::size_t(y) * Columns + (x - FirstColumn)] = std::uint32_t(v);
                largest = std::max(largest, std::uint32_t(v));
            }
        }
    }
};

const MinRadiusTable &minRadiusTable()
{
    static const MinRadiusTable table;
    return table;
}

} // namespace

TrajectoryDiscs planTrajectories(const model::ExperimentState &s, int position)
{
    TrajectoryDiscs d;
    const double B = position / s.FieldDivisor;
    d.fluxDensity = B;
    long c = 255;
    for (int n = RingCount; n >= 1; --n) {
        const double E = n * s.EMax / RingCount;
        d.radius[n - 1] = roundEven(model::Momentum(E) * 12000 / (300 * B));
        const double v = model::SpectralIntensity(s, E, &d.lastFermiFactor);
        c = 255 - roundEven(127 * v);
        d.colour[n - 1] = rgb(245, int(c), int(c));  // rgb() keeps the low eight bits
    }
    const double E = s.EMax / 200;
    d.coreRadius = roundEven(model::Momentum(E) * 10000 / (300 * B));
    d.corePen = rgb(255, int(c), int(c));
    return d;
}

void renderTrajectories(const TrajectoryDiscs &d, Raster &r)
{
    const MinRadiusTable &table = minRadiusTable();
    const long outer = std::max(d.radius[RingCount - 1], d.coreRadius);
    if (outer <= 0 || r.width() != PictureSize || r.height() != PictureSize)
        return;

    // Colour by smallest containing radius: white inside the core (its outline
    // follows below), else the smallest ring that reaches that far. Radii at
    // or beyond the table's largest entry all look the same on the raster.
    const long limit = std::min<long>(outer, long(table.largest));
    std::vector<Rgb> lut(std::size_t(limit) + 1, 0);
    int n = 0;
    for (long k = 1; k <= limit; ++k) {
        if (k <= d.coreRadius) {
            lut[k] = White;
            continue;
        }
        while (n < RingCount && d.radius[n] < k)
            ++n;
        if (n == RingCount)
            break;  // beyond the outermost ring: background stays
        lut[k] = d.colour[n];
    }

    const int firstRow = int(std::max<long>(0, SourceY - outer));
    const int lastColumn = int(std::min<long>(PictureSize - 1, SourceX + 2 * outer - 1));
    const std::uint32_t bound = std::uint32_t(limit);
    for (int y = firstRow; y < PictureSize; ++y) {
        const std::uint32_t *f = table.f.data() + std::size_t(y) * Columns;
        Rgb *dst = r.data() + std::size_t(y) * PictureSize + FirstColumn;
        const int count = lastColumn - FirstColumn + 1;
        for (int i = 0; i < count; ++i) {
            const std::uint32_t k = f[i];
            if (k <= bound) {
                const Rgb c = lut[k];
                if (c)
                    dst[i] = c;
            }
        }
    }

    // The core's one-pixel outline: the table gave its whole disc white.
    if (d.coreRadius > 0) {
        const Box box = discBox(d.coreRadius);
        r.outlineEllipse(box.left, box.top, box.right, box.bottom, d.corePen);
    }
}

void renderTrajectoriesBySpans(const TrajectoryDiscs &d, Raster &r)
{
    for (int n = RingCount; n >= 1; --n) {
        const Box b = discBox(d.radius[n - 1]);
        r.fillEllipse(b.left, b.top, b.right, b.bottom, d.colour[n - 1], d.colour[n - 1]);
    }
    const Box b = discBox(d.coreRadius);
    r.fillEllipse(b.left, b.top, b.right, b.bottom, d.corePen, White);
}

bool detectorCovered(const Raster &r)
{
    return r.pixel(DetectorX, DetectorY) != White;
}

void DrawReferenceArc(Raster &r)
{
    double a = 1.5707963267948966;
    const double pi = 3.141592653589793;
    int k = 0;
    do {
        ++k;
        const int x = int(roundEven(500 + 360 * std::cos(a)));
        const int y = int(roundEven(500 - 360 * std::sin(a)));
        r.setPixel(x, y, Black);  // x = 500 lies off the raster and is skipped
        if (k % 10 == 0)
            a += 0.03;
        else
            a += 0.0027;
    } while (a < pi);
}

void DrawTrajectories(model::ExperimentState &s, Raster &r, int position, DrawSeams *seams)
{
    const TrajectoryDiscs d = planTrajectories(s, position);
    s.FluxDensity = d.fluxDensity;
    if (seams)
        seams->showFluxDensity(d.fluxDensity);
    renderTrajectories(d, r);
    s.FermiFactor = d.lastFermiFactor;
    if (detectorCovered(r))
        DrawReferenceArc(r);
    if (seams)
        seams->showPicture();
}

} // namespace picture
