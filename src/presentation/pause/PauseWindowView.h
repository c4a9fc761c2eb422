#pragma once

#include "core/BoardView.h"

namespace vc {

/// The pause window: the sound and music switches, and the ways back to the game and out of it. A game on
/// one device stands still for as long as this window, or the question behind its leave button, is on top.
class PauseWindowView : public BoardView {
public:
    void Awake() override;
    void OnEnable() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;
    void OnButtonClick(const Button& button) override;
    void OnSliderValueChanged(const Slider& slider) override;

private:
    static void UpdateFreeze();
    static void OnContinuePressed();

    Slider _sldrSound, _sldrMusic;
};

} // namespace vc
