#pragma once

#include "core/MenuView.h"
#include "core/profile/MenuSaveData.h"
#include "core/roots/RootBase.h"

namespace vc {

/// Asks a leaving player whether to allow notifications. Either answer ends the program.
class AskNotificationsWindow : public MenuView {
public:
    void OnButtonClick(const Button& button) override {
        if (button.Name() != "BTN_Yes" && button.Name() != "BTN_No") return;
        MenuSaveData::Settings::SetNotificationsEnabled(button.Name() == "BTN_Yes");
        RootBase::ExitGame();
    }
};

} // namespace vc
