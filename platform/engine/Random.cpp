/*
 * Draws random numbers from two unrelated engines. Random wraps a 64-bit Mersenne Twister;
 * SubtractiveRandom fills a 55-value table in its constructor, and its draws go through Sample(),
 * which overwrites one table slot per call. The order and number of draws are therefore part of a
 * seeded sequence: adding or dropping one shifts all that follow.
 */
#include "platform/engine/Random.h"

#include <chrono>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Engine {

// Two 32-bit draws fill the low and high halves of the 64-bit seed.
Random::Random() : _engine(std::random_device{}() | std::uint64_t{std::random_device{}()} << 32) {}

Random::Random(std::uint64_t seed) : _engine(seed) {}

void Random::SetSeed(std::uint64_t seed) { _engine.seed(seed); }

int Random::Index(int n) { return Range(0, n); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1; the check above keeps it from
    // underflowing.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(_engine);
}

float Random::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    constexpr std::uint64_t Steps = (std::uint64_t{1} << 24) - 1;
    // The shift keeps the top 24 bits, which a float holds exactly.
    const float t = static_cast<float>(_engine() >> 40) / static_cast<float>(Steps);
    // Returns max itself, since min + (max - min) can round to a neighbouring value.
    if (t >= 1.0f) return max;
    return min + (max - min) * t;
}

namespace {

constexpr std::int32_t Big = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Mseed = 161803398;

// The managed runtimes compute the state in wrapping 32-bit arithmetic.
std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
    // Signed overflow is undefined in C++, unsigned wraps.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

int ClockSeed() {
    auto ticks = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    return static_cast<int>(ticks & Big);
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int seed) {
    if (seed == 0) seed = ClockSeed();
    // abs of the smallest int would overflow. Seeds 5 and -5 give the same sequence.
    const std::int32_t subtraction = seed == std::numeric_limits<int>::min() ? Big : std::abs(seed);
    std::int32_t mj = WrappingSubtract(Mseed, subtraction);
    _state[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1..54 reaches each slot 1..54 once (21, 42, 8, ...).
        // Slot 0 stays unused.
        const int ii = (21 * i) % 55;
        _state[ii] = mk;
        mk = WrappingSubtract(mj, mk);
        if (mk < 0) mk += Big;
        mj = _state[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            // Works in place, so later slots mix in values already changed in this pass; the loop
            // order matters.
            _state[i] = WrappingSubtract(_state[i], _state[1 + (i + 30) % 55]);
            if (_state[i] < 0) _state[i] += Big;
        }
    }
    _next = 0;
    _nextFar = 21;
}

int SubtractiveRandom::Sample() {
    if (++_next >= 56) _next = 1;
    if (++_nextFar >= 56) _nextFar = 1;
    std::int32_t value = WrappingSubtract(_state[_next], _state[_nextFar]);
    // Keeps the result at Big - 1 or less, so that NextDouble() stays below 1.
    if (value == Big) --value;
    if (value < 0) value += Big;
    _state[_next] = value;
    return value;
}

int SubtractiveRandom::Next() { return Sample(); }

double SubtractiveRandom::NextDouble() { return Sample() * (1.0 / Big); }

int SubtractiveRandom::Next(int maxExclusive) {
    if (maxExclusive < 0) throw std::out_of_range("SubtractiveRandom::Next: negative bound");
    return static_cast<int>(NextDouble() * maxExclusive);
}

double SubtractiveRandom::LargeRangeSample() {
    // Two draws: one for the magnitude, one for the sign, spread over the whole 32-bit range.
    double result = Sample();
    if (Sample() % 2 == 0) result = -result;
    // Moves -(Big - 1)..Big - 1 to 0..2 * Big - 2, so the quotient stays below 1.
    result += Big - 1;
    return result / (2.0 * static_cast<std::uint32_t>(Big) - 1);
}

int SubtractiveRandom::Next(int minInclusive, int maxExclusive) {
    if (minInclusive > maxExclusive) throw std::out_of_range("SubtractiveRandom::Next: min is above max");
    // In 64 bits because the full int span, 2^32 - 1, overflows an int. A range above Big costs
    // two draws instead of one.
    const std::int64_t range = std::int64_t{maxExclusive} - minInclusive;
    if (range <= Big) return static_cast<int>(NextDouble() * static_cast<double>(range)) + minInclusive;
    return static_cast<int>(static_cast<std::int64_t>(LargeRangeSample() * static_cast<double>(range)) + minInclusive);
}

}  // namespace Engine
