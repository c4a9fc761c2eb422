#pragma once

#include "core/BaseBehaviour.h"

namespace vc {

class AudioSource;

/// Keeps the scene's music at the volume of the music setting, and silences it when the game is over.
class MusicManager : public BaseBehaviour {
public:
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;

private:
    void SetVolume();

    AudioSource* _musicSource = nullptr;
    bool _isGameOver = false;
};

} // namespace vc
