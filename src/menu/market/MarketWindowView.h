#pragma once

#include "core/MenuView.h"

namespace vc {

class CustomizationItem;

/// The market: its four tabs, and the buttons and texts of the item in focus.
class MarketWindowView : public MenuView {
public:
    enum class EState { RemoveAds, MultiplayerKey, Tokens, Dice };

    /// The tab. A change is announced with `UICustomizationStateChanged`.
    static EState State();
    static void SetState(EState state);

    void Start() override;
    void OnEnable() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void OnButtonClick(const Button& button) override;

private:
    void ShowTab();
    void SetInitValues(bool adsRemoved);
    void UpdateUI();
    void OnItemButton(const Button& button, CustomizationItem& item);
};

} // namespace vc
