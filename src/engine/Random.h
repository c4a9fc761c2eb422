#pragma once

#include "engine/Math.h"

#include <cstdint>

namespace vc {

/// A random source whose draws are the same for a seed on every machine, which the standard
/// library's distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// From `min` up to, but not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both possible.
    float Range(float min, float max);
    Quaternion Rotation();
    std::uint64_t Next();

private:
    std::uint64_t _state;
};

} // namespace vc
