#pragma once

#include "core/MenuView.h"
#include "core/windows/WindowsManager.h"

namespace vc {

/// The thank-you after a bundle has been bought.
class ThanksForPurchaseWindow : public MenuView {
public:
    void OnButtonClick(const Button& button) override {
        if (button.Name() != "BTN_OK") return;
        Messenger::Notify(EInteraction::ThanksForPurchaseOkBtnPressed);
        WM().GoBack();
    }
};

} // namespace vc
