#pragma once

#include "core/BoardBehaviour.h"

namespace vc {

/// Keeps everything below its object invisible and inert until the game has started.
class InvisibleLoading : public BoardBehaviour {
public:
    void Start() override {
        BoardBehaviour::Start();
        SetVeiled(true);
    }

    void HandleOnAction(const GameEventArgs& e) override {
        if (e.Message != EMessage::BoardGameStarted) return;
        SetVeiled(false);
        Destroy();
    }

private:
    void SetVeiled(bool veiled) const {
        const CanvasGroup group(GameObject());
        group.SetOpacity(veiled ? 0 : 1);
        group.SetInteractable(!veiled);
    }
};

} // namespace vc
