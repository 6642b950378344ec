#include "clickstream.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<float> makeClick(int rate)
{
    constexpr double Amplitude = 0.5, Decay = 0.25e-3, Length = 1.5e-3;  // full scale, s, s
    const int n = std::max(1, int(std::lround(Length * rate)));
    std::vector<float> click(std::size_t(n), 0.0f);
    // A fixed white noise (a linear congruential sequence), the same click
    // every time.
    std::uint32_t state = 0x2545F491u;
    for (int i = 0; i < n; ++i) {
        state = state * 1664525u + 1013904223u;
        const double noise = double(state >> 8) / double(1u << 24) * 2.0 - 1.0;
        click[std::size_t(i)] = float(Amplitude * noise * std::exp(-i / (Decay * rate)));
    }
    return click;
}

} // namespace

ClickStream::ClickStream(int sampleRate) : rate_(sampleRate), click_(makeClick(sampleRate)) {}

void ClickStream::schedule(const std::vector<int> &times, Clock::time_point announced)
{
    const std::lock_guard lock(mutex_);
    ticks_.push_back({position_, announced, times});
}

std::vector<ClickStream::TickStart> ClickStream::render(float *out, int frames, Clock::time_point now)
{
    std::fill(out, out + frames, 0.0f);
    const std::lock_guard lock(mutex_);
    const std::int64_t begin = position_, end = position_ + frames;
    std::vector<TickStart> starts;
    for (const Tick &tick : ticks_) {
        if (tick.start >= end)
            continue;
        if (now - tick.announced > MaxLate) {
            ++dropped_;
            continue;
        }
        starts.push_back({tick.announced, int(std::max<std::int64_t>(tick.start - begin, 0))});
        for (int t : tick.times)
            clicks_.push_back(tick.start + std::int64_t(t) * rate_ / 1000000);
    }
    std::erase_if(ticks_, [&](const Tick &tick) { return tick.start < end; });
    const auto length = std::int64_t(click_.size());
    for (std::int64_t start : clicks_) {
        const std::int64_t from = std::max(start, begin), to = std::min(start + length, end);
        for (std::int64_t s = from; s < to; ++s)
            out[s - begin] += click_[std::size_t(s - start)];
    }
    std::erase_if(clicks_, [&](std::int64_t start) { return start + length <= end; });
    for (int i = 0; i < frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    position_ = end;
    return starts;
}

std::int64_t ClickStream::position() const
{
    const std::lock_guard lock(mutex_);
    return position_;
}

int ClickStream::dropped() const
{
    const std::lock_guard lock(mutex_);
    return dropped_;
}
