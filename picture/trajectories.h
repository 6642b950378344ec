#pragma once

#include "raster.h"
#include "spectrum.h"

#include <array>

namespace picture {

// Geometry of the field-region picture: 12000 pixels per metre; every path
// circle starts at the source and has its centre on the bottom edge.
constexpr int PictureSize = 500;
constexpr int SourceX = 140;
constexpr int SourceY = 500;
constexpr int DetectorX = 496;   // just left of the tube mouth
constexpr int DetectorY = 138;
constexpr int RingCount = 400;

// The 400 path discs and the white core for one nuclide and field, before
// they are put on a raster. Index 0 is ring n = 1 (the smallest energy).
struct TrajectoryDiscs {
    double fluxDensity = 0;                  // tesla
    std::array<long, RingCount> radius{};    // pixels
    std::array<Rgb, RingCount> colour{};     // pen and brush of each ring
    long coreRadius = 0;
    Rgb corePen = White;
};

// The bounding box of a path disc of radius f: left 140, top 500 - f,
// right 140 + 2f, bottom 500 + f (right and bottom outside).
struct Box {
    long left, top, right, bottom;
};
constexpr Box discBox(long f) { return {SourceX, SourceY - f, SourceX + 2 * f, SourceY + f}; }

// Radius in pixels of ring n (1..400) at flux density B: E = n*EMax/400,
// f = round(p(E) * 12000 / (300 B)), with p(E) in MeV and B in tesla.
long ringRadius(const model::LoadedNuclide &s, int n, double B);

// Radius of the white core: E = EMax/200, f = round(p(E) * 10000 / (300 B)).
long coreRadius(const model::LoadedNuclide &s, double B);

// RGB(red, c, c) with c = 255 - round(127 * N(E)) at the energy of ring n:
// red 245 for the rings, 255 for the core's outline (with n = 1).
Rgb ringColour(const model::LoadedNuclide &s, int n, int red);

// Radii and colours of the 400 rings and the core for a slider position.
TrajectoryDiscs planTrajectories(const model::LoadedNuclide &s, int position);

// Puts the discs on the raster as if each were drawn as a filled ellipse
// (outermost ring first, then the core) over the current contents, but
// writes each covered pixel once. Its cost does not grow with the radii.
// The scale-1 case of ScaledTrajectories (scaled.h).
void renderTrajectories(const TrajectoryDiscs &d, Raster &r);

// Whether the paths cover the pixel at the tube mouth.
bool detectorCovered(const Raster &r);

// The dashed quarter circle of radius 360 around 500,500 from the tube mouth
// to the source, in black pixels.
void DrawReferenceArc(Raster &r);

// Draws the paths for the slider position over the raster's current contents
// and adds the reference arc when the detector pixel is covered. Returns the
// flux density B in tesla.
double DrawTrajectories(const model::LoadedNuclide &s, Raster &r, int position);

} // namespace picture
