#pragma once

// The counter tube's clicks: how many a change of the counter is worth, and
// when within the tick they fall.
//
// A click is a pulse the counter counts: what a tick of a running
// measurement raises the counter by. The counter's jumps at Start, Reset, a
// nuclide change, a scan's next point or a move of the field (the tube
// reached or not) are no pulses; nor does anything click during a fast scan
// ("Zeitraffer"), whose ticks run faster than real time. During a
// measurement that nothing interrupts, the clicks add up to the counter's
// final value.
//
// Within one tick of 100 ms the clicks fall at random times, as the pulses
// of a real counter do. The program draws its count per tick
// (model/counter.h); a real counter's pulses are the events of a Poisson
// process, and given that k events of a Poisson process fall into an
// interval (0, T], their times are distributed as k independent times
// uniform on (0, T], sorted (the order statistics of k uniform variables):
// S. M. Ross, Introduction to Probability Models, section 5.3.5
// "Conditional Distribution of the Arrival Times", Theorem 5.2. So each
// click's time is drawn uniformly in [0, T) with T = 100 ms = 100000 µs, in
// whole microseconds, independently of the others.

#include <random>
#include <vector>

namespace lab {

// The counter as its clicks follow it (Experiment::counterReading).
struct CounterReading {
    // Pulses counted since the experiment began: each tick adds what it
    // raised the counter by.
    unsigned long counted = 0;
    bool fast = false;  // a fast scan runs
    bool operator==(const CounterReading &) const = default;
};

// The clicks between two readings: the pulses counted between them, none
// when either was taken during a fast scan.
int clicksBetween(const CounterReading &before, const CounterReading &now);

// One tick in microseconds.
constexpr int TickMicroseconds = 100000;

// The times of the given number of clicks within one tick, in microseconds
// from its start, each uniform in [0, TickMicroseconds) and independent of
// the others, in ascending order. None for a count <= 0.
std::vector<int> clickTimes(int clicks, std::mt19937 &engine);

} // namespace lab
