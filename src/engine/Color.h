#pragma once

#include <cstdint>

namespace vc {

/// A colour with eight bits to a channel.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color White{255, 255, 255};
inline constexpr Color Transparent{0, 0, 0, 0};

} // namespace vc
