#pragma once

#include <cstdint>
#include <vector>

namespace picture {

// A pixel as 0xFFRRGGBB: the layout of a 32-bit RGB image, so the window can
// show the buffer without converting it.
using Rgb = std::uint32_t;

constexpr Rgb rgb(int r, int g, int b)
{
    return 0xFF000000u | (std::uint32_t(r & 0xFF) << 16) | (std::uint32_t(g & 0xFF) << 8)
        | std::uint32_t(b & 0xFF);
}
constexpr int red(Rgb c) { return int((c >> 16) & 0xFF); }
constexpr int green(Rgb c) { return int((c >> 8) & 0xFF); }
constexpr int blue(Rgb c) { return int(c & 0xFF); }

constexpr Rgb White = rgb(255, 255, 255);
constexpr Rgb Black = rgb(0, 0, 0);

// Largest t >= 0 with t*t < m, for m > 0. Exact for every m that fits in 63
// bits: pixel-centre tests of circles are decided with it in integers.
std::int64_t maxBelowSquare(std::int64_t m);

// True-colour raster with exact 24-bit colours. Coordinates: pixels, origin
// top left, y downwards.
class Raster {
public:
    Raster(int width, int height, Rgb fill = White);

    int width() const { return w_; }
    int height() const { return h_; }

    // Copies a raster of the same size (the background picture) onto this one.
    // When this raster was last a copy of the same, unchanged source, only
    // the rectangle written since then is copied back: restoring the
    // background after a small drawing costs little.
    void copyFrom(const Raster &other);

    // Pixels outside the raster read as white and ignore writes, so callers
    // may compute points off the edge.
    Rgb pixel(int x, int y) const;
    void setPixel(int x, int y, Rgb c);

    // Filled ellipse in the box [left, right) x [top, bottom). A pixel belongs
    // to it when its centre lies inside the ellipse inscribed in the box, less
    // half a pixel; the outline (pen) is the part within one pixel of the edge.
    // For circles the test is exact in integers; the cost is one span per
    // row, so boxes far larger than the raster are cheap.
    void fillEllipse(long left, long top, long right, long bottom, Rgb pen, Rgb brush);

    // Only the outline of the same ellipse; the interior keeps its pixels.
    // A wider outline is the part within `width` pixels of the edge: the
    // ellipse less the one of the box shrunk by `width` on every side.
    void outlineEllipse(long left, long top, long right, long bottom, Rgb pen, int width = 1);

    // Writable pixels. data() counts the whole raster as written; region()
    // counts only the given rectangle (inclusive), which the caller must
    // then keep its writes inside.
    Rgb *data();
    Rgb *region(int x0, int y0, int x1, int y1);
    const Rgb *data() const { return px_.data(); }
    const Rgb *constData() const { return px_.data(); }
    int bytesPerLine() const { return w_ * int(sizeof(Rgb)); }

    bool operator==(const Raster &o) const { return w_ == o.w_ && h_ == o.h_ && px_ == o.px_; }

private:
    void drawEllipse(long left, long top, long right, long bottom, Rgb pen, const Rgb *brush, int width = 1);
    void touch(int x0, int y0, int x1, int y1);

    int w_;
    int h_;
    std::vector<Rgb> px_;

    // Every state of every raster has its own stamp, so "still the same
    // unchanged source" is one comparison and survives reused addresses.
    std::uint64_t stamp_;
    const Raster *copyOf_ = nullptr;  // the source of the last full restore
    std::uint64_t copyOfStamp_ = 0;
    int dx0_ = 0, dy0_ = 0, dx1_ = -1, dy1_ = -1;  // written since then
};

} // namespace picture
