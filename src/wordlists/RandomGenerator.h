#pragma once

#include <cstdint>

// The word draw's pseudo-random source: values 0..32767, spread evenly, and a
// sequence fixed by the seed alone, the same with every compiler and platform
// (which std::rand and the standard distributions do not promise). The engine
// is PCG32 (XSH RR), of which the top 15 bits are used.
class RandomGenerator
{
public:
    static constexpr int MaxValue = 32767;

    explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    int Next();

private:
    std::uint32_t NextRaw();

    std::uint64_t state_ = 0;
};

// The seed the game takes once per run: whole seconds since 1970-01-01 00:00 UTC,
// so runs started in different seconds draw different words.
std::uint64_t SeedFromClock();
