/*
 * Plays clips as OpenAL sources whose decoded buffers are shared through one Context. Each Source
 * co-owns the Context, so the device stays open until the last voice is gone, even when the
 * AudioDevice goes first. A source whose clip is still being decoded waits in the Context's set
 * until an Update finds the buffer ready. The OpenAL calls act on the current context, which
 * Context::Open sets.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <future>
#include <map>
#include <set>
#include <unistd.h>

namespace vc {
namespace {

/// A placed sound is at its full volume within this distance.
constexpr float NearDistance = 14;

/// A clip in OpenAL's memory.
class Buffer {
public:
    // Resources::Load runs on the calling thread, as an argument, so an absent clip throws from
    // here. Only the decoding is put off, and its errors come out of Id.
    Buffer(const std::string& name, std::launch when)
        : _decoding(std::async(when, AudioClip::Decode, Resources::Load(AudioClip::PathOf(name)))) {}
    Buffer(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(_id ? 1 : 0, &_id); }

    /// 0 while the clip is being decoded in the background.
    ALuint Id() {
        // An async decoding still at work answers `timeout` and leaves the id at 0. A deferred one
        // answers `deferred`, so get() decodes it right here. get() also empties the future, so
        // the upload happens once.
        if (_decoding.valid() && _decoding.wait_for(std::chrono::seconds(0)) != std::future_status::timeout)
            Upload(_decoding.get());
        return _id;
    }

private:
    void Upload(const AudioClip& clip) {
        alGenBuffers(1, &_id);
        alBufferData(_id, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
                     static_cast<ALsizei>(clip.samples.size() * sizeof(clip.samples[0])), clip.rate);
    }

    std::future<AudioClip> _decoding;
    ALuint _id = 0;
};

/// Where there is no device, the system's sound libraries each print a page about it.
ALCdevice* OpenQuietly() {
    // Redirects stderr for the whole process, so what other threads print there while the device
    // opens is lost too. `console` keeps the real one to restore.
    const int console = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (console >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(console, STDERR_FILENO);
    close(console);
    close(nowhere);
    return device;
}

} // namespace

struct AudioDevice::Context {
    Context(ALCdevice* device, ALCcontext* context, std::launch loopDecoding)
        : device(device), context(context), loopDecoding(loopDecoding) {}

    static std::shared_ptr<Context> Open(ALCdevice* device, const ALCint* attributes, std::launch loopDecoding) {
        if (!device) return nullptr;
        // The Context owns the device from here on, so when either step below fails, its
        // destructor closes what was opened.
        auto opened = std::make_shared<Context>(device, alcCreateContext(device, attributes), loopDecoding);
        return opened->context && alcMakeContextCurrent(opened->context) ? opened : nullptr;
    }

    // The order is fixed: buffers are deleted while their context is still current, the context is
    // released before it is destroyed, and the device closes last.
    ~Context() {
        oneShots.clear();
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    /// One-shots are small and stay; a loop goes with its last voice.
    std::shared_ptr<Buffer> BufferOf(const std::string& clip, bool loop) {
        // The map only watches its buffers. An entry whose loop has ended locks to null and is
        // replaced; a one-shot of a clip that is looping shares the loop's buffer.
        if (auto known = buffers[clip].lock()) return known;
        auto buffer = std::make_shared<Buffer>(clip, loop ? loopDecoding : std::launch::deferred);
        if (!loop) oneShots.push_back(buffer);
        buffers[clip] = buffer;
        return buffer;
    }

    ALCdevice* device;
    ALCcontext* context;
    std::launch loopDecoding;
    std::map<std::string, std::weak_ptr<Buffer>> buffers;
    std::vector<std::shared_ptr<Buffer>> oneShots;
    // Raw pointers, kept valid by each Source removing itself in its destructor.
    std::set<Source*> waiting;
};

class AudioDevice::Source final : public Voice {
public:
    Source(std::shared_ptr<Context> context, const std::string& clip, float volume, bool loop)
        : _context(std::move(context)), _buffer(_context->BufferOf(clip, loop)) {
        alGenSources(1, &_id);
        alSourcei(_id, AL_LOOPING, loop);
        // At its default position of zero relative to the listener, the sound does not fade with
        // distance until SetPosition makes it absolute.
        alSourcei(_id, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(_id, AL_REFERENCE_DISTANCE, NearDistance);
        SetVolume(volume);
        if (!TryToStart()) _context->waiting.insert(this);
    }

    // Leaving the set keeps Update from calling a destroyed source. The OpenAL source goes before
    // the `_buffer` member is released, since a buffer still attached to a source cannot be
    // deleted.
    ~Source() override {
        _context->waiting.erase(this);
        alDeleteSources(1, &_id);
    }

    bool TryToStart() {
        if (!_buffer->Id()) return false;
        alSourcei(_id, AL_BUFFER, static_cast<ALint>(_buffer->Id()));
        alSourcePlay(_id);
        return true;
    }

    void SetVolume(float volume) override { alSourcef(_id, AL_GAIN, volume); }

    void SetPosition(Vector3 position) override {
        alSourcei(_id, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(_id, AL_POSITION, position.x, position.y, position.z);
    }

    // A source still waiting for its clip is in the initial state, not stopped, and so counts as
    // playing.
    bool IsPlaying() const override {
        ALint state = AL_STOPPED;
        alGetSourcei(_id, AL_SOURCE_STATE, &state);
        return state != AL_STOPPED;
    }

private:
    // Declared before `_buffer` and so destroyed after it: the last voice of a loop deletes its
    // buffer while the context still exists.
    std::shared_ptr<Context> _context;
    std::shared_ptr<Buffer> _buffer;
    ALuint _id = 0;
};

AudioDevice::~AudioDevice() = default;

std::shared_ptr<AudioDevice> AudioDevice::OpenDefault() {
    auto context = Context::Open(OpenQuietly(), nullptr, std::launch::async);
    return std::shared_ptr<AudioDevice>(context ? new AudioDevice(std::move(context)) : nullptr);
}

std::shared_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // Pairs of attribute and value, ended by 0.
    constexpr ALCint Format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 LoopbackRate,
                                 0};
    // Deferred decoding finishes inside Play, so what Render gives does not depend on the timing
    // of a background thread.
    auto context = Context::Open(alcLoopbackOpenDeviceSOFT(nullptr), Format, std::launch::deferred);
    return std::shared_ptr<AudioDevice>(context ? new AudioDevice(std::move(context)) : nullptr);
}

std::unique_ptr<AudioDevice::Voice> AudioDevice::Play(const std::string& clip, float volume, bool loop) {
    return std::make_unique<Source>(_context, clip, volume, loop);
}

void AudioDevice::SetListener(Vector3 position, Quaternion rotation) {
    const Vector3 ahead = rotation * Forward, up = rotation * Up;
    // OpenAL expects the forward vector first, then the up vector.
    const ALfloat orientation[] = {ahead.x, ahead.y, ahead.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioDevice::Update() {
    std::erase_if(_context->waiting, [](Source* source) { return source->TryToStart(); });
}

std::vector<float> AudioDevice::Render(float seconds) {
    // Part of a frame is cut off. Half a second is 16000 frames, which makes 32000 floats for the
    // two channels.
    const auto frames = static_cast<ALCsizei>(seconds * LoopbackRate);
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(_context->device, samples.data(), frames);
    return samples;
}

} // namespace vc
