#pragma once

#include "clicksink.h"

#include <memory>
#include <vector>

// The desktop's player: Qt Multimedia's QAudioSink fed from a thread of its
// own with a stream of samples (clickstream.h) in which each click starts
// at its own sample. The device holds BufferMilliseconds of samples ahead;
// every PumpMilliseconds the thread tops it up. A tick's clicks are placed
// from the next sample written on, so a tick's start leaves for the device
// about PumpMilliseconds after its announcement at most and is heard about
// BufferMilliseconds after that, plus the device's own delay
// (bench/sound_latency.cpp measures it). The program reaches it through
// its plugin (clickplayerplugin.h), so that only a program that switches
// the sound on loads Qt Multimedia.
class AudioClickPlayer : public ClickSink {
public:
    static constexpr int BufferMilliseconds = 20;
    static constexpr int PumpMilliseconds = 5;

    AudioClickPlayer();
    ~AudioClickPlayer() override;

    bool open() override;
    void close() override;
    void play(const std::vector<int> &times) override;

    // For each tick played since open (the last 1000), in milliseconds from
    // its announcement: when its first sample was written to the device,
    // and when the device has played what it held before that sample.
    struct Delay {
        double written, heard;
    };
    std::vector<Delay> delays() const;
    // Ticks dropped since open because the device took their start too late
    // (ClickStream::MaxLate).
    int dropped() const;

private:
    struct Audio;
    std::unique_ptr<Audio> audio_;
};
