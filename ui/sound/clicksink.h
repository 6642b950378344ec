#pragma once

#include <vector>

// Where the counter tube's clicks go: the desktop's sound device
// (clickplayer.h), the browser page's Web Audio, or, in tests, a recorder.
// CounterClicks opens it when the sound is switched on and closes it when
// it is switched off, so nothing touches a sound device while the sound is
// off.
class ClickSink {
public:
    virtual ~ClickSink() = default;
    // Takes hold of the sound device; false when there is none to play on.
    virtual bool open() = 0;
    // Lets go of it.
    virtual void close() = 0;
    // The clicks of one tick, called at its announcement: their times in
    // microseconds from the start of the tick's 100 ms, ascending, each in
    // [0, lab::TickMicroseconds). The sink plays them that far apart, the
    // tick's start as soon after the call as it can.
    virtual void play(const std::vector<int> &times) = 0;
};
