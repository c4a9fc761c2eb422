/*
 * Derives integers, floats and rotations from one 64-bit state that Next advances, so the order of
 * the calls decides the values as much as the seed does.
 */
#include "engine/Random.h"

#include <algorithm>
#include <numbers>

namespace vc {

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    // Returns without drawing, so an empty range leaves the sequence where it was.
    if (max <= min) return min;
    // Widened first, because the distance between two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
    constexpr int Bits = 24;
    // A float holds 24 bits exactly; dividing by 16777215, the largest draw, makes a share of 1
    // possible.
    const float share = static_cast<float>(Next() >> (64 - Bits)) / ((1 << Bits) - 1);
    return Lerp(min, max, share);
}

// Shoemake's method, which is uniform over all rotations.
Quaternion Random::Rotation() {
    constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
    // Separate declarators are evaluated in order, which fixes the draw each variable gets;
    // function arguments would not be.
    const float split = Range(0.0f, 1.0f), first = Range(0.0f, FullTurn), second = Range(0.0f, FullTurn);
    const float a = std::sqrt(1 - split), b = std::sqrt(split);
    return {b * std::cos(second), a * std::sin(first), a * std::cos(first), b * std::sin(second)};
}

} // namespace vc
