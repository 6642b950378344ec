#include "clicks.h"

#include <algorithm>
#include <climits>

namespace lab {

int clicksBetween(const CounterReading &before, const CounterReading &now)
{
    if (before.fast || now.fast || now.counted <= before.counted)
        return 0;
    return int(std::min<unsigned long>(now.counted - before.counted, INT_MAX));
}

std::vector<int> clickTimes(int clicks, std::mt19937 &engine)
{
    std::vector<int> times;
    if (clicks <= 0)
        return times;
    times.reserve(std::size_t(clicks));
    std::uniform_int_distribution<int> within(0, TickMicroseconds - 1);
    for (int i = 0; i < clicks; ++i)
        times.push_back(within(engine));
    std::sort(times.begin(), times.end());
    return times;
}

} // namespace lab
