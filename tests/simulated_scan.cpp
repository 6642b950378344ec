/*
 * Both functions put the same modelAt query to each position, so every position reachedPositions
 * lists for a nuclide also gives a row in simulateScan.
 */
#include "simulated_scan.h"

#include "analysis.h"
#include "counter.h"
#include "experiment.h"

#include <cmath>

namespace lab {

std::vector<model::SeriesRow> simulateScan(std::string_view nuclide, unsigned seed,
                                           const std::vector<int> &positions, double seconds)
{
    model::MeasurementSeries series;
    // One engine runs through all positions, so a row's count depends on the seed and on the
    // reached positions before it; reordering the list changes the counts.
    model::PulseEngine engine(seed);
    const long ticks = std::lrint(seconds * model::TicksPerSecond);   // ties to even
    for (int position : positions) {
        const auto m = modelAt(nuclide, position, std::nullopt);
        // No model result counts as not reached, so rows can be fewer than positions: match them
        // by position, not by index.
        if (!m || !m->reached)
            continue;
        const int R = model::TrialRate(m->countRate);
        long pulses = 0;
        for (long t = 0; t < ticks; ++t)
            pulses += model::CountPulses(engine, R);
        model::SeriesRow row;
        row.nuclide = std::string(nuclide);
        row.position = position;
        row.tesla = m->tesla;
        row.energy = m->energy;
        row.seconds = seconds;
        // Converted once from the whole sum, not tick by tick.
        row.counts = model::DisplayedCount(pulses);
        series.add(row);
    }
    return series.rows();
}

std::vector<int> reachedPositions(std::string_view nuclide)
{
    std::vector<int> positions;
    for (int position = FirstPosition; position <= LastPosition; ++position) {
        const auto m = modelAt(nuclide, position, std::nullopt);
        if (m && m->reached)
            positions.push_back(position);
    }
    return positions;
}

} // namespace lab
