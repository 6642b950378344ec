#include "trajectories.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace picture {

namespace {

using model::roundEven;

constexpr int FirstColumn = SourceX + 1;  // column 140 lies outside every disc
constexpr int WideColumn = FirstColumn;     // the one column needing 32 bits
constexpr int NarrowColumn = FirstColumn + 1;
constexpr int NarrowColumns = PictureSize - NarrowColumn;

// For each pixel right of the source, the smallest radius f whose disc
// contains the pixel centre. With u = 2x - 279 and Y = 2y - 999 the disc test
// (u - 2f)^2 + Y^2 < (2f - 1)^2 becomes u^2 + Y^2 - 1 < 4 f (u - 1), so the
// pixel lies in every disc with f > (u^2 + Y^2 - 1) / (4 (u - 1)). The discs
// are nested, so this one number per pixel decides the whole picture.
// Column 141 (u = 3) reaches f = 124752; from column 142 on f is at most
// 62377, so 16 bits hold it and the table's memory traffic halves.
struct MinRadiusTable {
    std::vector<std::uint32_t> wide;    // column 141, one entry per row
    std::vector<std::uint16_t> narrow;  // columns 142.., row by row
    std::uint32_t largest = 0;

    MinRadiusTable() : wide(PictureSize), narrow(std::size_t(PictureSize) * NarrowColumns)
    {
        for (int y = 0; y < PictureSize; ++y) {
            const std::int64_t Y = 2 * y - (2 * SourceY - 1);
            for (int x = FirstColumn; x < PictureSize; ++x) {
                const std::int64_t u = 2 * x - (2 * SourceX - 1);
                const std::int64_t v = (u * u + Y * Y - 1) / (4 * (u - 1)) + 1;
                if (x == WideColumn)
                    wide[y] = std::uint32_t(v);
                else
                    narrow[std::size_t(y) * NarrowColumns + (x - NarrowColumn)] = std::uint16_t(v);
                largest = std::max(largest, std::uint32_t(v));
            }
        }
    }
};

// Vector code elsewhere in the process (the toolkit's painting) can leave the
// upper halves of the AVX registers dirty; on many x86 processors every SSE
// instruction after that, which is all of our floating-point code, pays a
// transition penalty until they are cleared. Measured: the redraw after a
// repaint took twice as long. Clearing them costs a cycle.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx"))) void clearUpperHalves()
{
    __builtin_ia32_vzeroupper();
}
void settleVectorState()
{
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        clearUpperHalves();
}
#else
void settleVectorState() {}
#endif

const MinRadiusTable &minRadiusTable()
{
    static const MinRadiusTable table;
    return table;
}

// The columns x0..x1 of row y whose pixels lie in the disc of radius f, that
// is whose table entry is <= f: (u - 2f)^2 + Y^2 < (2f - 1)^2, decided in
// integers. False when the row misses the disc or the raster.
bool discSpan(long f, int y, int &x0, int &x1)
{
    const std::int64_t Y = 2 * y - (2 * SourceY - 1);
    const std::int64_t a = 2 * std::int64_t(f) - 1;
    const std::int64_t m = a * a - Y * Y;
    if (f <= 0 || m <= 0)
        return false;
    const std::int64_t t = maxBelowSquare(m);
    // u = 2x - 279 within [2f - t, 2f + t]; both ends are >= 3, so x >= 141.
    const std::int64_t lo = (2 * std::int64_t(f) - t + 2 * SourceX) / 2;
    const std::int64_t hi = (2 * std::int64_t(f) + t + 2 * SourceX - 1) / 2;
    x0 = int(std::max<std::int64_t>(lo, FirstColumn));
    x1 = int(std::min<std::int64_t>(hi, PictureSize - 1));
    return x0 <= x1;
}

} // namespace

long ringRadius(const model::LoadedNuclide &s, int n, double B)
{
    return roundEven(model::Momentum(n * s.EMax / RingCount) * 12000 / (300 * B));
}

long coreRadius(const model::LoadedNuclide &s, double B)
{
    return roundEven(model::Momentum(s.EMax / 200) * 10000 / (300 * B));
}

Rgb ringColour(const model::LoadedNuclide &s, int n, int red)
{
    const long c = 255 - roundEven(127 * model::SpectralIntensity(s, n * s.EMax / RingCount));
    return rgb(red, int(c), int(c));  // rgb() keeps the low eight bits
}

TrajectoryDiscs planTrajectories(const model::LoadedNuclide &s, int position)
{
    TrajectoryDiscs d;
    const double B = model::FluxDensity(s, position);
    d.fluxDensity = B;
    for (int n = RingCount; n >= 1; --n) {
        d.radius[n - 1] = ringRadius(s, n, B);
        d.colour[n - 1] = ringColour(s, n, 245);
    }
    d.coreRadius = coreRadius(s, B);
    d.corePen = ringColour(s, 1, 255);
    return d;
}

void renderTrajectories(const TrajectoryDiscs &d, Raster &r)
{
    const MinRadiusTable &table = minRadiusTable();
    const long outer = std::max(d.radius[RingCount - 1], d.coreRadius);
    if (outer <= 0 || r.width() != PictureSize || r.height() != PictureSize)
        return;

    // Pixels with core < f <= outer take the colour of the smallest ring that
    // reaches f. The table is indexed by f - core - 1 and only spans those
    // radii, so a large white core costs nothing here; radii beyond the
    // table's largest entry never occur. Reused between calls: at small
    // fields it holds ~100k entries, too many to allocate afresh each time.
    const long core = std::max<long>(d.coreRadius, 0);
    const long limit = std::min<long>(outer, long(table.largest));
    thread_local std::vector<Rgb> lut;
    lut.resize(std::size_t(std::max<long>(limit - core, 0)));
    const std::uint32_t base = std::uint32_t(core + 1);
    long from = core + 1;
    for (int n = 0; n < RingCount && from <= limit; ++n) {
        const long to = std::min(d.radius[n], limit);
        if (to >= from) {
            std::fill(lut.begin() + (from - core - 1), lut.begin() + (to - core), d.colour[n]);
            from = to + 1;
        }
    }

    // Row by row: the pixels with f <= R form one span (the row of disc R),
    // so the outer disc bounds the work and the core is a plain white fill.
    const int firstRow = int(std::max<long>(0, SourceY - outer));
    const int lastColumn = int(std::min<long>(PictureSize - 1, SourceX + 2 * outer));
    Rgb *const pixels = r.region(FirstColumn, firstRow, lastColumn, PictureSize - 1);
    for (int y = firstRow; y < PictureSize; ++y) {
        int o0, o1;
        if (!discSpan(outer, y, o0, o1))
            continue;
        int c0, c1;
        if (!discSpan(core, y, c0, c1)) {
            c0 = o1 + 1;
            c1 = o1;
        }
        const std::uint16_t *f = table.narrow.data() + std::size_t(y) * NarrowColumns;
        Rgb *dst = pixels + std::size_t(y) * PictureSize;
        // Inside the outer disc and outside the core, core < f <= limit.
        auto rings = [&](int from, int to) {
            if (from == WideColumn && from <= to)
                dst[from++] = lut[table.wide[y] - base];
            for (int x = from; x <= to; ++x)
                dst[x] = lut[std::uint32_t(f[x - NarrowColumn]) - base];
        };
        rings(o0, c0 - 1);
        std::fill(dst + c0, dst + c1 + 1, White);
        rings(std::max(c1 + 1, o0), o1);
    }

    // The core's one-pixel outline: the fill above gave its whole disc white.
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

double DrawTrajectories(const model::LoadedNuclide &s, Raster &r, int position)
{
    settleVectorState();
    const TrajectoryDiscs d = planTrajectories(s, position);
    renderTrajectories(d, r);
    if (detectorCovered(r))
        DrawReferenceArc(r);
    return d.fluxDensity;
}

} // namespace picture
