#include "draws.h"

#include <cmath>
#include <limits>

namespace model {

std::uint32_t uniformBelow(std::mt19937 &engine, std::uint32_t n)
{
    if (n <= 1)
        return 0;
    // 2³² mod n, computed in 32 bits: (2³² − n) mod n.
    const std::uint32_t tail = (0u - n) % n;
    for (;;) {
        const std::uint32_t x = std::uint32_t(engine());
        if (x >= tail)
            return x % n;
    }
}

double uniformUnit(std::mt19937 &engine)
{
    const std::uint64_t a = std::uint32_t(engine()) >> 5, b = std::uint32_t(engine()) >> 6;
    return double(a * 67108864u + b) / 9007199254740992.0;
}

namespace {

int knuthPoisson(std::mt19937 &engine, double mean)
{
    const double limit = std::exp(-mean);
    int k = 0;
    double product = uniformUnit(engine);
    while (product > limit) {
        ++k;
        product *= uniformUnit(engine);
    }
    return k;
}

} // namespace

int poisson(std::mt19937 &engine, double mean)
{
    if (!(mean > 0))
        return 0;
    constexpr double Part = 30;
    long total = 0;
    while (mean > Part) {
        total += knuthPoisson(engine, Part);
        mean -= Part;
    }
    total += knuthPoisson(engine, mean);
    return total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(total);
}

std::uint32_t seedOfText(std::string_view text)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= std::uint8_t(c);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace model
