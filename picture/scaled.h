#pragma once

#include "raster.h"
#include "trajectories.h"

#include <cstdint>
#include <vector>

namespace picture {

// The path picture drawn at n x n pixels instead of 500 x 500, for a screen
// that shows it larger or denser; k = n / 500 screen pixels per picture
// pixel. The same disc rule on the scaled geometry: the source sits at
// (round(140 k), n), and the disc of radius f becomes the rule's disc of
// radius F = round(k f) (ties to even): box [Sx, n - F] .. [Sx + 2F, n + F),
// a pixel inside when its centre lies within F - 1/2 of the disc's centre.
// Outlines and the arc's dots are round(k) pixels wide (at least one). At
// n = 500 every pixel is the one the 500 picture has.
//
// Builds its smallest-radius table once, for its size: keep one per size.
class ScaledTrajectories {
public:
    explicit ScaledTrajectories(int size);

    int size() const { return n_; }
    long sourceX() const { return sx_; }
    long sourceY() const { return n_; }
    // F = round(f n / 500), ties to even, exact in integers.
    long radius(long f) const;
    Box box(long f) const;
    // Width of the core's outline and of the arc's dots.
    int penWidth() const { return pen_; }

    // Pixels a drawing wrote: rows top..n-1, columns left..right.
    struct Extent {
        int left = 0, top = 0, right = -1;
        Extent merged(const Extent &o) const;
    };

    // Puts the discs on the raster (n x n) like renderTrajectories does at
    // 500: each covered pixel written once, the core white inside its
    // outline. Pixels of `previous` (what the last drawing on this raster
    // wrote) that the discs leave are set white on the way: the background
    // is white where paths and arc go (right of x = 130 k; the lettering
    // ends at 106 k), so restoring it costs no second pass. Returns what
    // this drawing wrote.
    Extent render(const TrajectoryDiscs &d, Raster &r, Extent previous) const;
    Extent render(const TrajectoryDiscs &d, Raster &r) const;  // on a fresh raster
    // The dashed quarter circle of radius 360 k around (n, n), the same
    // angles as at 500, each dot a square of penWidth() pixels.
    Extent drawReferenceArc(Raster &r) const;

private:
    bool span(long f, int y, int &x0, int &x1) const;

    int n_;
    long sx_;
    int pen_;
    // Per pixel right of the source, the smallest F whose disc holds its
    // centre. With u = 2(x - Sx) + 1 and Y = 2(y - n) + 1 the disc test
    // (u - 2F)^2 + Y^2 < (2F - 1)^2 becomes u^2 + Y^2 - 1 < 4 F (u - 1), so
    // the pixel lies in every disc with F > (u^2 + Y^2 - 1) / (4 (u - 1)).
    // The discs are nested, so this one number per pixel decides the whole
    // picture. The first columns need 32 bits; from `wide_` columns on 16
    // bits hold every entry, which halves the table's memory traffic.
    int first_;  // first column right of the source
    int wide_;
    int narrowWidth_;
    std::vector<std::uint32_t> wideTable_;    // wide_ per row
    std::vector<std::uint16_t> narrowTable_;  // narrowWidth_ per row
    std::uint32_t largest_ = 0;
};

} // namespace picture
