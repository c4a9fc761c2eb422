#pragma once

#include "core/BoardView.h"
#include "core/roots/RootGame.h"

namespace vc {

/// The window of the results, whose button leads back to the menu.
class GameOverWindowView : public BoardView {
public:
    void OnButtonClick(const Button& button) override {
        if (button.Name() == "BTN_ReturnToMenu") Root().GoToMenu();
    }
};

} // namespace vc
