#pragma once

#include "core/windows/Window.h"

namespace vc {

/// A window of the board scene, with the two flags that decide where the game's messages may open it.
class BoardWindow : public Window {
public:
    void ReadSettings() override {
        Window::ReadSettings();
        const auto flag = [this](const char* name) { return GameObject().Has(name) && GameObject().Get<bool>(name); };
        CommonInMultiplayer = flag("commonInMultiplayer");
        BotControl = flag("botControl");
    }

    /// Online, it opens on every device and not only on the mover's.
    bool CommonInMultiplayer = false;
    /// It stays shut while a computer player moves.
    bool BotControl = false;
};

} // namespace vc
