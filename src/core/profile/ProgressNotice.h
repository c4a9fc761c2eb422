#pragma once

#include "engine/Component.h"

namespace vc {

/// Tells the player, once in a run and over whichever scene is open, that progress is not being kept: a save that
/// fails would otherwise look like one that worked. Why it fails is in the log. It shows its child "Notice" for a
/// while, and takes no presses, so the game goes on beneath it.
class ProgressNotice : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    Routine Show();

    SceneObject _notice;
};

} // namespace vc
