#pragma once
// Random numbers. Random is a seedable generator; it keeps no shared instance: each user owns and names the
// instances it draws from, so two kinds of draw never share a sequence by accident. SubtractiveRandom is the
// classic seeded generator of managed runtimes (Knuth's subtractive method), for sequences that must repeat
// exactly for a given seed.
#include <array>
#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    Random();  // seeded from the system's entropy source
    explicit Random(std::uint64_t seed);

    void SetSeed(std::uint64_t seed);

    // Uniform in [0, n); 0 when n <= 0.
    int Index(int n);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);

private:
    std::mt19937_64 _engine;
};

// Same seed, same sequence, bit for bit with the managed runtimes' seeded generator: a 55-value state seeded
// from 161803398 minus |seed|, each draw the difference of two state values 21 apart.
class SubtractiveRandom {
public:
    // Seed 0 seeds from the clock.
    explicit SubtractiveRandom(int seed);

    // Uniform in [0, 2^31 - 1).
    int Next();
    // Uniform in [0, maxExclusive); 0 when maxExclusive is 0. A negative bound is a programming error.
    int Next(int maxExclusive);
    // Uniform in [minInclusive, maxExclusive); minInclusive when they are equal. min > max is a programming error.
    int Next(int minInclusive, int maxExclusive);
    // Uniform in [0, 1).
    double NextDouble();

private:
    int Sample();
    double LargeRangeSample();

    std::array<std::int32_t, 56> _state{};
    int _next = 0;
    int _nextFar = 21;
};

}  // namespace Engine
