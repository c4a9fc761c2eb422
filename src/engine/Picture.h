#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vc {

/// A picture that came from outside the program, such as a player's avatar.
class Picture {
public:
    static constexpr std::size_t MaxBytes = 256 * 1024;
    static constexpr int MaxSide = 1024;

    /// From PNG or JPEG bytes. Bytes that are neither, or too many, or too large a picture, give none.
    static std::optional<Picture> Decode(std::span<const std::uint8_t> bytes);
    static std::optional<Picture> Decode(std::string_view bytes) {
        return Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }

    const std::vector<std::uint8_t>& Png() const { return _png; }
    /// For the `source` of a QML Image.
    std::string Url() const;

private:
    explicit Picture(std::vector<std::uint8_t> png) : _png(std::move(png)) {}

    std::vector<std::uint8_t> _png;
};

} // namespace vc
