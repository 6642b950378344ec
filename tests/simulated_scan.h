#pragma once

// Scans the tests make without the window, from the same model and counter
// the program uses.

#include "series.h"

#include <string_view>
#include <vector>

namespace lab {

// A scan as the program runs it: at each slider position a measurement of
// `seconds` (100 ms ticks of model::CountPulses with R fixed from the
// model's count rate), counts shown as model::DisplayedCount. Positions
// where the tube is not reached give no row. One engine seeded with seed.
std::vector<model::SeriesRow> simulateScan(std::string_view nuclide, unsigned seed,
                                           const std::vector<int> &positions, double seconds = 10);

// Slider positions 1..3200 at which the tube is reached.
std::vector<int> reachedPositions(std::string_view nuclide);

} // namespace lab
