#include "detector.h"

#include "trajectories.h"

#include <cstdint>

namespace picture {

namespace {

using i64 = std::int64_t;

// Doubled coordinates of the detector pixel relative to the source line:
// u = 2x - 279, Y = 2y - 999 (see the disc test in trajectories.cpp).
constexpr i64 U = 2 * DetectorX - (2 * SourceX - 1);
constexpr i64 Y = 2 * DetectorY - (2 * SourceY - 1);

bool inDisc(i64 f) { return f > 0 && U * U + Y * Y - 1 < 4 * f * (U - 1); }
bool inInterior(i64 f) { return f > 0 && U * U + Y * Y - 9 < 4 * f * (U - 3); }

} // namespace

bool detectorCoveredAt(const model::LoadedNuclide &s, int position)
{
    const double B = model::FluxDensity(s, position);
    const i64 outer = ringRadius(s, RingCount, B);
    const i64 core = coreRadius(s, B);
    if (inDisc(core)) {
        if (inInterior(core))
            return false;
        // On the core's rim: its pen colour.
        return ringColour(s, 1, 255) != White;
    }
    return inDisc(outer);
}

} // namespace picture
