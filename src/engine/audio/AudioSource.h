#pragma once

#include "engine/Component.h"
#include "engine/audio/AudioDevice.h"

namespace vc {

/// Plays clips from its object. Settings: `clip`, `loop`, `volume`, and `placed` for a sound that comes
/// from where its node is.
class AudioSource : public Component {
public:
    void OnDestroy() override;

    void SetClip(std::string clip) { _clip = std::move(clip); }
    /// A factor on the scene's volume.
    void SetVolume(float volume);

    /// A loop that is playing plays on; any other clip starts over.
    void Play();
    void Stop() { _voice.reset(); }
    /// Plays a clip once, over whatever else is playing.
    void PlayOneShot(const std::string& clip);

private:
    void Update() override;
    float Gain() const { return _volume * Setting<float>("volume", 1); }

    std::string _clip;
    float _volume = 1;
    bool _isPlaced = false;
    std::unique_ptr<AudioDevice::Voice> _voice;
    std::vector<std::unique_ptr<AudioDevice::Voice>> _oneShots;
};

} // namespace vc
