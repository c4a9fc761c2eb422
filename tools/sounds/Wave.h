#pragma once

#include <string>
#include <vector>

namespace vc {

/// Sound in the making.
struct Wave {
    static constexpr int Rate = 32000;
    static std::size_t Frames(double seconds) { return static_cast<std::size_t>(seconds * Rate + 0.5); }

    void MixDownToMono();
    /// Lays all that sounds after `seconds` over the beginning, so that the loop has no seam.
    void WrapAt(double seconds);
    /// Cuts the silence off the end, and fades out.
    void TrimTail();
    /// Brings the loudest stretch to `decibels` of full scale, as far as that leaves headroom.
    void Level(double decibels);
    void SaveAsOgg(const std::string& path) const;

    int channels = 1;
    /// Interleaved.
    std::vector<float> samples;
};

} // namespace vc
