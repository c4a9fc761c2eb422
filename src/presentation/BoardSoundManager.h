#pragma once

#include "core/BoardShortcuts.h"
#include "core/sound/SoundManager.h"

namespace vc {

/// The sound manager of the board: it adds the sounds of the game, heard from where the camera is.
class BoardSoundManager : public SoundManager, private BoardShortcuts {
    void LateUpdate() override;
    void PlayFor(const GameEventArgs& e) override;
    void PlayForLand();
    void PlayFireworks();
};

} // namespace vc
