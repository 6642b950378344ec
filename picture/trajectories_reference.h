#pragma once

// The path picture the plain way, for tests and benchmarks to compare the
// program's drawing against; the program itself never draws this way.

#include "trajectories.h"

namespace picture {

// 401 filled ellipses one over the other (raster.h's fillEllipse), each
// ring over the last, then the core. Slow.
void renderTrajectoriesBySpans(const TrajectoryDiscs &d, Raster &r);

} // namespace picture
