#pragma once

#include "core/MenuView.h"

namespace vc {

/// The window of the running offer, with its price, its countdown and the button that buys it.
class SalesWindowView : public MenuView {
public:
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;
    void OnButtonClick(const Button& button) override;

private:
    void Update() override;
    void UpdateUI();
    void OnSaleEnded();

    bool _awaitsPurchase = false;
};

} // namespace vc
