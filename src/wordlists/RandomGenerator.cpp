/*
 * A PCG32 generator with 64 bits of state: NextRaw advances the state and scrambles its old value,
 * and Next narrows the result to 15 bits.
 */
#include "RandomGenerator.h"

#include <chrono>

namespace
{
constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
// Any odd increment selects one of PCG's streams; this is the reference one.
constexpr std::uint64_t Increment = 1442695040888963407ULL;
} // namespace

void RandomGenerator::Seed(std::uint64_t seed)
{
    // Starting from 0 makes the sequence independent of earlier draws; the second step mixes the
    // seed in before the first output.
    state_ = 0;
    NextRaw();
    state_ += seed;
    NextRaw();
}

std::uint32_t RandomGenerator::NextRaw()
{
    const std::uint64_t old = state_;
    state_ = old * Multiplier + Increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns the left shift into 0 when rotation is 0, where a shift by 32 would be
    // undefined.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int RandomGenerator::Next()
{
    return static_cast<int>(NextRaw() >> 17u);
}

std::uint64_t SeedFromClock()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count());
}
