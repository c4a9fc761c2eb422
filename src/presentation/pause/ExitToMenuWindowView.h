#pragma once

#include "core/BoardView.h"
#include "core/windows/WindowsManager.h"

namespace vc {

/// The question before leaving the board, which says what becomes of the game.
class ExitToMenuWindowView : public BoardView {
public:
    void Awake() override {
        Find("TXT_Exit").SetActive(IsMultiplayer());
        Find("TXT_ExitSaved").SetActive(IsSinglePlayer());
    }

    void HandleOnInteraction(const InteractionEventArgs& e) override {
        if (e.Interaction == EInteraction::BackToPauseWindowBtnPressed) WM().GoBack();
    }

    void OnButtonClick(const Button& button) override {
        if (button.Name() == "BTN_Stay") WM().GoBack();
    }
};

} // namespace vc
