#include "raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace picture {

namespace {

using i64 = std::int64_t;

std::uint64_t nextStamp()
{
    static std::uint64_t counter = 0;  // one thread draws
    return ++counter;
}

i64 floorDiv2(i64 v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }
i64 ceilDiv2(i64 v) { return -floorDiv2(-v); }

// Largest |X| with X^2/a^2 + Y^2/b^2 < 1 in doubled coordinates, or -1 when
// the row misses the ellipse. Circles are decided in integers.
i64 halfSpan(i64 a, i64 b, i64 Y)
{
    if (a <= 0 || b <= 0)
        return -1;
    if (a == b) {
        const i64 m = a * a - Y * Y;
        return m > 0 ? maxBelowSquare(m) : -1;
    }
    const long double q = 1.0L - (long double)(Y) * Y / ((long double)(b) * b);
    if (q <= 0)
        return -1;
    const long double s = a * std::sqrt(q);
    return i64(std::ceil(s)) - 1;
}

} // namespace

// The double estimate is off by at most one either way.
std::int64_t maxBelowSquare(std::int64_t m)
{
    i64 t = i64(std::sqrt(double(m)));
    while (t > 0 && t * t >= m)
        --t;
    while ((t + 1) * (t + 1) < m)
        ++t;
    return t;
}

Raster::Raster(int width, int height, Rgb fill)
    : w_(width), h_(height), px_(std::size_t(width) * std::size_t(height), fill), stamp_(nextStamp())
{
}

void Raster::touch(int x0, int y0, int x1, int y1)
{
    stamp_ = nextStamp();
    if (dx1_ < dx0_) {
        dx0_ = x0, dy0_ = y0, dx1_ = x1, dy1_ = y1;
        return;
    }
    dx0_ = std::min(dx0_, x0);
    dy0_ = std::min(dy0_, y0);
    dx1_ = std::max(dx1_, x1);
    dy1_ = std::max(dy1_, y1);
}

Rgb *Raster::data()
{
    touch(0, 0, w_ - 1, h_ - 1);
    return px_.data();
}

Rgb *Raster::region(int x0, int y0, int x1, int y1)
{
    touch(std::max(x0, 0), std::max(y0, 0), std::min(x1, w_ - 1), std::min(y1, h_ - 1));
    return px_.data();
}

void Raster::copyFrom(const Raster &other)
{
    if (&other == this || other.w_ != w_ || other.h_ != h_)
        return;
    if (copyOf_ == &other && copyOfStamp_ == other.stamp_) {
        // Only what was written since the last restore from the same source.
        for (int y = dy0_; y <= dy1_; ++y) {
            const std::size_t row = std::size_t(y) * w_;
            std::copy(other.px_.begin() + row + dx0_, other.px_.begin() + row + dx1_ + 1, px_.begin() + row + dx0_);
        }
    } else {
        std::copy(other.px_.begin(), other.px_.end(), px_.begin());
    }
    stamp_ = nextStamp();
    copyOf_ = &other;
    copyOfStamp_ = other.stamp_;
    dx0_ = dy0_ = 0;
    dx1_ = dy1_ = -1;
}

Rgb Raster::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return White;
    return px_[std::size_t(y) * w_ + x];
}

void Raster::setPixel(int x, int y, Rgb c)
{
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return;
    touch(x, y, x, y);
    px_[std::size_t(y) * w_ + x] = c;
}

void Raster::fillEllipse(long left, long top, long right, long bottom, Rgb pen, Rgb brush)
{
    drawEllipse(left, top, right, bottom, pen, &brush);
}

void Raster::outlineEllipse(long left, long top, long right, long bottom, Rgb pen, int width)
{
    drawEllipse(left, top, right, bottom, pen, nullptr, width);
}

void Raster::drawEllipse(long left, long top, long right, long bottom, Rgb pen, const Rgb *brush, int width)
{
    // Doubled coordinates keep the half-pixel centres integral:
    // X = 2x - (left + right - 1), semi-axis a = right - left - 1.
    const i64 cx = i64(left) + right - 1;
    const i64 cy = i64(top) + bottom - 1;
    const i64 a = i64(right) - left - 1;
    const i64 b = i64(bottom) - top - 1;
    if (a <= 0 || b <= 0)
        return;
    const i64 ai = std::max<i64>(a - 2 * i64(std::max(width, 1)), 0);
    const i64 bi = std::max<i64>(b - 2 * i64(std::max(width, 1)), 0);

    const i64 y0 = std::max<i64>(top, 0);
    const i64 y1 = std::min<i64>(i64(bottom) - 1, h_ - 1);
    const i64 bx0 = std::max<i64>(left, 0), bx1 = std::min<i64>(i64(right) - 1, w_ - 1);
    if (y0 > y1 || bx0 > bx1)
        return;
    touch(int(bx0), int(y0), int(bx1), int(y1));
    for (i64 y = y0; y <= y1; ++y) {
        const i64 Y = 2 * y - cy;
        const i64 t = halfSpan(a, b, Y);
        if (t < 0)
            continue;
        Rgb *row = px_.data() + y * w_;
        auto fill = [&](i64 from, i64 to, Rgb c) {
            from = std::max<i64>(from, 0);
            to = std::min<i64>(to, w_ - 1);
            if (from <= to)
                std::fill(row + from, row + to + 1, c);
        };
        const i64 x0 = ceilDiv2(cx - t);
        const i64 x1 = floorDiv2(cx + t);
        const i64 ti = halfSpan(ai, bi, Y);
        if (ti < 0) {
            fill(x0, x1, pen);
            continue;
        }
        const i64 i0 = ceilDiv2(cx - ti);
        const i64 i1 = floorDiv2(cx + ti);
        fill(x0, i0 - 1, pen);
        if (brush)
            fill(i0, i1, *brush);
        fill(i1 + 1, x1, pen);
    }
}

} // namespace picture
