#pragma once

// A session: what a lesson leaves behind and the next one picks up. The
// chosen nuclide, the field, the measuring time, the options in force and
// every row of the series. Plain data; sessionio/ reads and writes it as a
// file, Experiment::session() takes it and Experiment::restore() puts it back.

#include "series.h"

#include <string>
#include <vector>

namespace lab {

// Settings that change what a measurement means. None yet: a background
// rate and an unknown-sample mode belong here, each with its key in the
// file's "options" object (sessionio/sessionfile.cpp) and its line in the
// CSV heading (ui/dataexport.cpp).
struct SessionOptions {
    bool operator==(const SessionOptions &) const = default;
};

struct Session {
    std::string nuclide = "P-32";  // id as in model::Nuclides
    int position = 20;             // slider, FirstPosition..LastPosition
    int measuringSeconds = 10;     // one of MeasuringTimes
    SessionOptions options;
    // Each row's B and Ek follow from its nuclide and position (sessionRow);
    // the rows are numbered 1, 2, ... in order.
    std::vector<model::SeriesRow> rows;

    bool operator==(const Session &) const = default;
};

// The largest session the program opens: more rows than a class measures
// by hand in a year, few enough for the table to stay quick.
constexpr int MaxSessionRows = 20000;

// A row as the experiment records it: B and Ek computed from the nuclide's
// field divisor and the slider position, as at Start. Unknown ids give B = Ek = 0.
model::SeriesRow sessionRow(const std::string &nuclide, int position, double seconds, long counts);

// The option index (0..3) of a measuring time in seconds, or -1.
int measuringTimeOption(int seconds);

} // namespace lab
