#pragma once

#include "core/BaseBehaviour.h"

#include <set>

namespace vc {

class AudioSource;

/// Plays a scene's sounds in answer to the bus, and switches its looping sources with the sound setting.
/// The scene lists the clips in `gameSounds`; the loops are the sources below its child "StaticSources".
class SoundManager : public BaseBehaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void HandleOnAction(const GameEventArgs& e) final;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

    void PlaySound(const std::string& name);
    void PlaySoundDelayed(const std::string& name, float seconds);
    /// Lets the board's event sounds and loops play from `seconds` on; until then its set-up is silent.
    void EnableSoundUse(float seconds);

    /// For a loop that comes and goes with its object, which must remove it again.
    void AddDynamicSource(AudioSource& source);
    void RemoveDynamicSource(AudioSource& source) { std::erase(_sources, &source); }
    static void PlayIfCan(AudioSource& source);

protected:
    /// Reached only while the scene may use sounds.
    virtual void PlayFor(const GameEventArgs& e);

private:
    void SwitchSources();

    std::set<std::string> _gameSounds;
    AudioSource* _oneShots = nullptr;
    std::vector<AudioSource*> _sources;
    bool _canUseSounds = false;
};

} // namespace vc
