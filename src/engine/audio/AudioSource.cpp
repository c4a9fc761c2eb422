/*
 * Plays clips by the component's settings through the AudioDevice service, and holds the voices,
 * since dropping one stops its sound. Without the service, playing does nothing.
 */
#include "engine/audio/AudioSource.h"

namespace vc {

void AudioSource::OnDestroy() {
    _voice.reset();
    _oneShots.clear();
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    if (_voice) _voice->SetVolume(Gain());
}

void AudioSource::Play() {
    AudioDevice* device = App().FindService<AudioDevice>();
    if (!device) return;
    const bool loop = Setting<bool>("loop");
    if (loop && _voice) return;
    _isPlaced = Setting<bool>("placed");
    _voice = device->Play(_clip.empty() ? Setting<std::string>("clip") : _clip, Gain(), loop);
    // Places the voice at once; left to the next frame, it would begin unplaced, at the listener.
    Update();
}

void AudioSource::PlayOneShot(const std::string& clip) {
    AudioDevice* device = App().FindService<AudioDevice>();
    if (!device) return;
    // Finished voices are kept until the next one-shot clears them out here.
    std::erase_if(_oneShots, [](const auto& voice) { return !voice->IsPlaying(); });
    _oneShots.push_back(device->Play(clip, Gain(), false));
}

void AudioSource::Update() {
    if (!_voice) return;
    App().Service<AudioDevice>().Update();
    if (_isPlaced) _voice->SetPosition(GetTransform().Position());
}

} // namespace vc
