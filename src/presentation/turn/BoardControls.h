#pragma once

#include "core/BoardBehaviour.h"

namespace vc {

/// Shows the notice that the table is being set until the game has started, and then the controls of play.
class BoardControls : public BoardBehaviour {
public:
    void Start() override {
        BoardBehaviour::Start();
        SetReady(false);
    }

    void HandleOnAction(const GameEventArgs& e) override {
        if (e.Message == EMessage::BoardGameStarted) SetReady(true);
    }

private:
    void SetReady(bool ready) const {
        Find("IMG_ControlsBeforeReady").SetActive(!ready);
        Host().Set("ready", ready);
    }
};

} // namespace vc
