#include "trajectories.h"
#include "trajectories_reference.h"

#include "scaled.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace picture {

namespace {

using model::roundEven;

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

// The picture at its own size is the scale-1 case of the scaled drawing.
const ScaledTrajectories &classicSize()
{
    static const ScaledTrajectories classic(PictureSize);
    return classic;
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
    classicSize().render(d, r);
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
    classicSize().drawReferenceArc(r);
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
