#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace model {

// Random draws that give the same numbers for the same seed on every
// platform. std::mt19937 is fully specified by the C++ standard, but its
// distributions (uniform_int_distribution, poisson_distribution) are not:
// libstdc++ on the desktop and libc++ in the browser turn the same engine
// output into different numbers. These do it one way everywhere, so that a
// class that shares a seed shares its counts.

// A whole number uniform in 0..n−1 (n ≥ 1): a 32-bit output x of the engine
// below 2³² mod n is drawn again, and the result is x mod n. The values
// kept are a whole number of times n, so every residue is equally likely
// (the modulo method with rejection, D. Lemire, "Fast random integer
// generation in an interval", ACM TOMACS 29 (2019), section 2).
std::uint32_t uniformBelow(std::mt19937 &engine, std::uint32_t n);

// A real number uniform in [0, 1) with 53 random bits, from two outputs
// (a >> 5)·2²⁶ + (b >> 6), divided by 2⁵³.
double uniformUnit(std::mt19937 &engine);

// A Poisson variate with mean λ ≥ 0 (λ in counts). For λ ≤ 30 Knuth's
// method: multiply uniforms u₁u₂… until the product falls to e^(−λ) or
// below; the number of factors before that is Poisson(λ) (D. E. Knuth,
// The Art of Computer Programming 2, 3rd ed., 3.4.1 F). A larger λ is cut
// into parts of at most 30 whose variates are added, as a sum of
// independent Poisson variates is Poisson with the summed mean. The cost
// grows with λ (about λ + λ/30 uniforms).
int poisson(std::mt19937 &engine, double mean);

// A seed from a text, as a class shares it ("physik-7b"): the 32-bit
// FNV-1a hash of its bytes (G. Fowler, L. C. Noll, K.-P. Vo; offset basis
// 2166136261, prime 16777619).
std::uint32_t seedOfText(std::string_view text);

} // namespace model
