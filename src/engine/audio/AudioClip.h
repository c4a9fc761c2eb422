#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vc {

/// A decoded sound.
struct AudioClip {
    /// Where a clip's file lies below assets/.
    static std::string PathOf(const std::string& name) { return "Sounds/" + name + ".ogg"; }
    /// From the bytes of a sound file; bytes that are none are an error.
    static AudioClip Decode(const std::string& file);

    int rate = 0;
    int channels = 0;
    /// Interleaved.
    std::vector<std::int16_t> samples;
};

} // namespace vc
