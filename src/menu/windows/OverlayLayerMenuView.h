#pragma once

#include "core/MenuView.h"

namespace vc {

/// The menu's top bar: the back button, the player's name, and the keys, coins and wallet balance.
class OverlayLayerMenuView : public MenuView {
public:
    void Awake() override;
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void OnButtonClick(const Button& button) override;

private:
    void ShowName();
    void ShowKeys(int keys);
    void ShowCoins(int coins);
    void ShowBalance(int balance);
    void ShowBackButton();
};

} // namespace vc
