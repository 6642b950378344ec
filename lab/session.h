#pragma once

// A session: what a lesson leaves behind and the next one picks up. The
// chosen nuclide, the field, the measuring time, the options in force, the
// lesson tools' values, every row of the series (background rows too) and
// the user's fit range. Plain data; sessionio/
// reads and writes it as a file, Experiment::session() takes it and
// Experiment::restore() puts it back.

#include "experiment.h"
#include "series.h"

#include <optional>
#include <string>
#include <vector>

namespace lab {

struct Session {
    std::string nuclide = "P-32";  // id as in model::Nuclides
    int position = 20;             // slider, FirstPosition..LastPosition
    int measuringSeconds = 10;     // one of MeasuringTimes
    // Background rate and unknown sample; the file's "options" object.
    Options options;
    // Ideal or real apparatus and the real one's numbers; the file's
    // "apparatus" object. A session without it is ideal.
    ApparatusSettings apparatus;
    // Each row's B and Ek follow from its nuclide and position (sessionRow);
    // the rows are numbered 1, 2, ... in order.
    std::vector<model::SeriesRow> rows;
    // The scan as set up (ExperimentState::scanPlan) and the length of a
    // background measurement in seconds, 1..MaxBackgroundSeconds.
    ScanSettings scan = DefaultScanPlan;
    int backgroundSeconds = DefaultBackgroundSeconds;
    // The Kurie fit range the user set (validFitRange), MeV; none for the
    // default range of the points.
    std::optional<FitRange> fitRange;
    // What a lesson fixes beyond the values above, as a lesson link names it
    // (seed=, lock=, hide=): the class seed (validClassSeed; empty for none)
    // and the ids of the locked controls and the hidden parts ("nuclide",
    // "auswertung"), which the window checks and applies, locks last. None
    // in a session that is no lesson's start.
    struct Lesson {
        std::string seed;
        std::vector<std::string> locks;
        std::vector<std::string> hidden;
        bool operator==(const Lesson &) const = default;
    };
    std::optional<Lesson> lesson;

    bool operator==(const Session &) const = default;
};

// The largest session the program opens: fifteen automatic scans over all
// 3200 field positions, few enough for the table to stay usable.
constexpr int MaxSessionRows = 50000;

// A row as the experiment records it: B and Ek computed from the nuclide's
// field divisor and the slider position, as at Start. Unknown ids give B = Ek = 0.
model::SeriesRow sessionRow(const std::string &nuclide, int position, double seconds, long counts,
                            bool background = false, model::Counter counter = model::Counter::Ideal);

// The option index (0..3) of a measuring time in seconds, or -1.
int measuringTimeOption(int seconds);

} // namespace lab
