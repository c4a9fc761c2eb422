/*
 * Runs one endless routine per firework that waits 0.2 to 2.5 seconds and then plays the clips one
 * second apart.
 */
#include "presentation/scenery/Firework.h"

#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "presentation/scenery/SceneryRandom.h"

namespace vc {
namespace {

constexpr float NextSoundPause = 1;
constexpr float NextFireworkMinPause = 0.2f, NextFireworkMaxPause = 2.5f;

} // namespace

void Firework::Start() {
    if (auto clips = Setting<std::vector<std::string>>("clips"); !clips.empty())
        StartRoutine(PlayClips(std::move(clips)));
}

// Takes the list by value, since the routine outlives Start and must own its clips.
Routine Firework::PlayClips(std::vector<std::string> clips) {
    // Looked up anew each round; the routine ends once the object has no source.
    while (auto* source = GameObject().GetComponent<AudioSource>()) {
        co_await WaitForSeconds(SceneryRandom().Range(NextFireworkMinPause, NextFireworkMaxPause));
        for (const std::string& clip : clips) {
            source->SetClip(clip);
            SoundManager::PlayIfCan(*source);
            co_await WaitForSeconds(NextSoundPause);
        }
    }
}

} // namespace vc
