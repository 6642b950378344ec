#include "scaled.h"

#include <algorithm>
#include <cmath>

namespace picture {

namespace {

using i64 = std::int64_t;

// num / den rounded to nearest, ties to even; den > 0, num >= 0.
i64 divRoundEven(i64 num, i64 den)
{
    const i64 q = num / den, r = num % den;
    if (2 * r > den || (2 * r == den && (q & 1)))
        return q + 1;
    return q;
}

constexpr std::uint32_t NarrowLimit = 0xFFFF;

} // namespace

ScaledTrajectories::ScaledTrajectories(int size)
    : n_(std::max(size, 2)),
      sx_(long(divRoundEven(i64(SourceX) * n_, PictureSize))),
      pen_(std::max(1, int(divRoundEven(n_, PictureSize))))
{
    first_ = int(sx_) + 1;
    const int columns = std::max(n_ - first_, 0);
    // The top row has the largest entry of each column; the entries fall
    // from column to column, so the wide ones are the first few.
    const i64 top = 1 - 2 * i64(n_);
    const auto entry = [&](int x, i64 Y) {
        const i64 u = 2 * (i64(x) - sx_) + 1;
        return (u * u + Y * Y - 1) / (4 * (u - 1)) + 1;
    };
    wide_ = 0;
    while (wide_ < columns && entry(first_ + wide_, top) > i64(NarrowLimit))
        ++wide_;
    narrowWidth_ = columns - wide_;
    wideTable_.resize(std::size_t(wide_) * n_);
    narrowTable_.resize(std::size_t(narrowWidth_) * n_);
    for (int y = 0; y < n_; ++y) {
        const i64 Y = 2 * i64(y) + 1 - 2 * i64(n_);
        for (int c = 0; c < wide_; ++c) {
            const i64 v = entry(first_ + c, Y);
            wideTable_[std::size_t(y) * wide_ + c] = std::uint32_t(v);
            largest_ = std::max(largest_, std::uint32_t(v));
        }
        std::uint16_t *row = narrowTable_.data() + std::size_t(y) * narrowWidth_;
        for (int c = 0; c < narrowWidth_; ++c) {
            const i64 v = entry(first_ + wide_ + c, Y);
            row[c] = std::uint16_t(v);
            largest_ = std::max(largest_, std::uint32_t(v));
        }
    }
}

long ScaledTrajectories::radius(long f) const
{
    if (f <= 0)
        return 0;
    return long(divRoundEven(i64(f) * n_, PictureSize));
}

Box ScaledTrajectories::box(long f) const
{
    const long F = radius(f);
    return {sx_, n_ - F, sx_ + 2 * F, n_ + F};
}

// Columns x0..x1 of row y inside the disc of scaled radius F:
// (u - 2F)^2 + Y^2 < (2F - 1)^2 with u = 2(x - Sx) + 1, Y = 2(y - n) + 1.
bool ScaledTrajectories::span(long F, int y, int &x0, int &x1) const
{
    const i64 Y = 2 * i64(y) + 1 - 2 * i64(n_);
    const i64 a = 2 * i64(F) - 1;
    const i64 m = a * a - Y * Y;
    if (F <= 0 || m <= 0)
        return false;
    const i64 t = maxBelowSquare(m);
    const i64 lo = (2 * i64(F) - t + 2 * sx_) / 2;
    const i64 hi = (2 * i64(F) + t + 2 * sx_ - 1) / 2;
    x0 = int(std::max<i64>(lo, first_));
    x1 = int(std::min<i64>(hi, n_ - 1));
    return x0 <= x1;
}

ScaledTrajectories::Extent ScaledTrajectories::Extent::merged(const Extent &o) const
{
    if (right < left)
        return o;
    if (o.right < o.left)
        return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right)};
}

ScaledTrajectories::Extent ScaledTrajectories::render(const TrajectoryDiscs &d, Raster &r) const
{
    return render(d, r, Extent());
}

ScaledTrajectories::Extent ScaledTrajectories::render(const TrajectoryDiscs &d, Raster &r, Extent previous) const
{
    if (r.width() != n_ || r.height() != n_)
        return {};
    const long outer = std::max(radius(d.radius[RingCount - 1]), radius(d.coreRadius));
    previous.left = std::max(previous.left, 0);
    previous.top = std::max(previous.top, 0);
    previous.right = std::min(previous.right, n_ - 1);
    const bool clearing = previous.left <= previous.right && previous.top < n_;
    if (outer <= 0) {
        if (clearing) {
            Rgb *px = r.region(previous.left, previous.top, previous.right, n_ - 1);
            for (int y = previous.top; y < n_; ++y)
                std::fill(px + std::size_t(y) * n_ + previous.left, px + std::size_t(y) * n_ + previous.right + 1, White);
        }
        return {};
    }

    // Colour by smallest reaching ring, indexed by F - core - 1, as at 500.
    const long core = radius(d.coreRadius);
    const long limit = std::min<long>(outer, long(largest_));
    thread_local std::vector<Rgb> lut;
    lut.resize(std::size_t(std::max<long>(limit - core, 0)));
    const std::uint32_t base = std::uint32_t(core + 1);
    long from = core + 1;
    for (int i = 0; i < RingCount && from <= limit; ++i) {
        const long to = std::min(radius(d.radius[i]), limit);
        if (to >= from) {
            std::fill(lut.begin() + (from - core - 1), lut.begin() + (to - core), d.colour[i]);
            from = to + 1;
        }
    }

    const int firstRow = int(std::max<long>(0, n_ - outer));
    const int lastColumn = int(std::min<long>(n_ - 1, sx_ + 2 * outer));
    const Extent drawn{first_, firstRow, lastColumn};
    const Extent touched = clearing ? drawn.merged(previous) : drawn;
    Rgb *const pixels = r.region(touched.left, touched.top, touched.right, n_ - 1);
    const int narrowFrom = first_ + wide_;
    for (int y = touched.top; y < n_; ++y) {
        int o0, o1;
        const bool inDisc = y >= firstRow && span(outer, y, o0, o1);
        if (clearing && y >= previous.top) {
            Rgb *row = pixels + std::size_t(y) * n_;
            if (!inDisc) {
                std::fill(row + previous.left, row + previous.right + 1, White);
            } else {
                std::fill(row + previous.left, row + std::max(previous.left, std::min(o0, previous.right + 1)), White);
                std::fill(row + std::min(previous.right + 1, std::max(o1 + 1, previous.left)), row + previous.right + 1,
                          White);
            }
        }
        if (!inDisc)
            continue;
        int c0, c1;
        if (!span(core, y, c0, c1)) {
            c0 = o1 + 1;
            c1 = o1;
        }
        const std::uint32_t *w = wideTable_.data() + std::size_t(y) * wide_;
        const std::uint16_t *f = narrowTable_.data() + std::size_t(y) * narrowWidth_;
        Rgb *dst = pixels + std::size_t(y) * n_;
        auto rings = [&](int a, int b) {
            for (; a <= b && a < narrowFrom; ++a)
                dst[a] = lut[w[a - first_] - base];
            for (int x = a; x <= b; ++x)
                dst[x] = lut[std::uint32_t(f[x - narrowFrom]) - base];
        };
        rings(o0, c0 - 1);
        std::fill(dst + c0, dst + c1 + 1, White);
        rings(std::max(c1 + 1, o0), o1);
    }

    if (core > 0) {
        const Box b = box(d.coreRadius);
        r.outlineEllipse(b.left, b.top, b.right, b.bottom, d.corePen, pen_);
    }
    return drawn;
}

ScaledTrajectories::Extent ScaledTrajectories::drawReferenceArc(Raster &r) const
{
    const double k = double(n_) / PictureSize, half = (pen_ - 1) / 2.0;
    double a = 1.5707963267948966;
    const double pi = 3.141592653589793;
    int step = 0;
    do {
        ++step;
        const long x = model::roundEven(k * (500 + 360 * std::cos(a)) - half);
        const long y = model::roundEven(k * (500 - 360 * std::sin(a)) - half);
        for (int j = 0; j < pen_; ++j)
            for (int i = 0; i < pen_; ++i)
                r.setPixel(int(x + i), int(y + j), Black);
        if (step % 10 == 0)
            a += 0.03;
        else
            a += 0.0027;
    } while (a < pi);
    // From the tube mouth (top) to the source (left), around (n, n).
    const int reach = int(std::max(0L, model::roundEven(k * 140 - half) - 1));
    return {reach, reach, n_ - 1};
}

} // namespace picture
