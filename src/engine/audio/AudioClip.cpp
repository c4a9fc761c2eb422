/*
 * Decodes a sound file held in memory into 16-bit samples, by giving libsndfile callbacks that
 * work on a string as if it were a file.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <sndfile.hh>
#include <stdexcept>

namespace vc {
namespace {

/// Lets libsndfile read from memory.
struct MemoryFile {
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }

    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_CUR ? Tell(self) : whence == SEEK_END ? Length(self) : 0;
        // Clamping keeps the position within the string, so the remaining length that Read
        // computes is never negative.
        return Of(self).position = std::clamp<sf_count_t>(origin + offset, 0, Length(self));
    }

    static sf_count_t Read(void* into, sf_count_t count, void* self) {
        // With 10 bytes left, a request for 64 gives 10, and the next one 0.
        count = std::min(count, Length(self) - Tell(self));
        std::memcpy(into, Of(self).bytes.data() + Tell(self), count);
        Of(self).position += count;
        return count;
    }

    // Only a reference: the string must outlive this object.
    const std::string& bytes;
    sf_count_t position = 0;
};

} // namespace

AudioClip AudioClip::Decode(const std::string& file) {
    SF_VIRTUAL_IO access{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    // Declared before `sound`, which keeps a pointer to it, and so destroyed after it.
    MemoryFile memory{file};
    SndfileHandle sound(access, &memory);
    if (sound.error()) throw std::runtime_error(std::string("A sound cannot be decoded: ") + sound.strError());

    AudioClip clip{.rate = sound.samplerate(), .channels = sound.channels()};
    clip.samples.resize(sound.frames() * sound.channels());
    // The first resize trusts the announced frame count; read returns how many samples it really
    // delivered, and the second resize cuts off the rest.
    clip.samples.resize(sound.read(clip.samples.data(), std::ssize(clip.samples)));
    return clip;
}

} // namespace vc
