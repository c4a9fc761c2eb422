#pragma once

#include "engine/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace vc {

/// Plays the clips of assets/Sounds/ through OpenAL. An application without this service is silent.
class AudioDevice {
public:
    /// One playing clip; it stops when this is destroyed.
    class Voice {
    public:
        virtual ~Voice() = default;
        virtual void SetVolume(float volume) = 0;
        /// Places the sound in the scene, where it fades with its distance from the listener.
        virtual void SetPosition(Vector3 position) = 0;
        virtual bool IsPlaying() const = 0;
    };

    static constexpr int LoopbackRate = 32000;

    /// Null when the machine has no sound device.
    static std::shared_ptr<AudioDevice> OpenDefault();
    /// A device that plays into `Render` instead of a speaker.
    static std::shared_ptr<AudioDevice> OpenLoopback();
    ~AudioDevice();

    /// A loop is long, so it is decoded in the background and begins a moment later. An absent clip is an error.
    std::unique_ptr<Voice> Play(const std::string& clip, float volume, bool loop);
    void SetListener(Vector3 position, Quaternion rotation);
    /// Starts the loops that have been decoded since the last call.
    void Update();

    /// The next `seconds` of a loopback device, as stereo samples.
    std::vector<float> Render(float seconds);

private:
    struct Context;
    class Source;
    explicit AudioDevice(std::shared_ptr<Context> context) : _context(std::move(context)) {}

    std::shared_ptr<Context> _context;
};

} // namespace vc
