#include "counter.h"

#include "draws.h"

#include <algorithm>
#include <climits>

namespace model {

int TrialRate(double countRate)
{
    return int(roundEven(std::clamp(countRate, double(INT_MIN), double(INT_MAX))));
}

int CountPulses(PulseEngine &engine, int rate)
{
    int fired = 0;
    for (int i = 0; i < TrialsPerTick; ++i)
        if (rate >= int(uniformBelow(engine, TrialRange)))
            ++fired;
    return fired;
}

long DisplayedCount(long pulses)
{
    return roundEven(pulses / 2.0);
}

double ExpectedDisplayedRate(int rate)
{
    const double p = std::min(1.0, (double(rate) + 1) / TrialRange);
    return TicksPerSecond * TrialsPerTick / 2.0 * std::max(0.0, p);
}

double DisplayedCountVariance(double counts, double seconds)
{
    const double trials = double(TrialsPerTick) * TicksPerSecond * seconds;
    const double q = trials > 0 ? std::clamp(2 * counts / trials, 0.0, 1.0) : 0.0;
    return counts / 2 * (1 - q) + 1.0 / 8;
}

} // namespace model
