#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

// The clicks as one stream of samples, mono, for a sound device that takes
// samples as they are due: silence, and each click a short burst placed at
// its own sample, so the clicks of a tick keep their times to the sample.
//
// The click: white noise (a fixed sequence) under an exponential decay,
//     s(n) = A · w(n) · exp(−n / (τ · f)),  0 ≤ n < L · f,
// with A = 0.5 of full scale, τ = 0.25 ms, L = 1.5 ms and f the sample rate
// in Hz; a Geiger–Müller counter's pulse on a loudspeaker is such a short
// crack with no pitch of its own. Clicks that overlap add up, clipped to
// full scale.
//
// schedule() places a tick's clicks from the next sample to be rendered on;
// render() is called from the device's thread as it asks for samples. Both
// may run on different threads. A device that stalls (one that starts
// slowly, a machine too busy to feed it) would let ticks pile up at the same
// sample and play them as one burst: a tick whose start is rendered more
// than MaxLate after its announcement is dropped instead.
class ClickStream {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::milliseconds MaxLate{100};

    explicit ClickStream(int sampleRate);

    int sampleRate() const { return rate_; }
    // The click's samples, in [−1, 1].
    const std::vector<float> &click() const { return click_; }

    // The clicks of one tick, times in microseconds from its start; the
    // tick starts at the next sample render() gives. `announced` is when
    // the tick was announced, for the delay (see render()).
    void schedule(const std::vector<int> &times, Clock::time_point announced);

    // A tick whose start render() just gave: when it was announced, and the
    // frame of the rendered block where it starts.
    struct TickStart {
        Clock::time_point announced;
        int frame;
    };
    // The next `frames` samples of the stream into `out`, rendered at
    // `now`; gives the starts of ticks among them.
    std::vector<TickStart> render(float *out, int frames, Clock::time_point now);

    // Samples rendered so far.
    std::int64_t position() const;
    // Ticks dropped for starting too late.
    int dropped() const;

private:
    const int rate_;
    const std::vector<float> click_;
    mutable std::mutex mutex_;
    std::int64_t position_ = 0;
    int dropped_ = 0;
    struct Tick {
        std::int64_t start;  // its first sample
        Clock::time_point announced;
        std::vector<int> times;  // µs
    };
    std::vector<Tick> ticks_;           // ticks whose start is not yet rendered
    std::vector<std::int64_t> clicks_;  // first samples of their clicks not yet rendered whole
};
