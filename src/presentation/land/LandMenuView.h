#pragma once

#include "core/BoardView.h"
#include "presentation/land/LandMenu.h"

namespace vc {

/// Shows the buttons that the situation of the `LandMenu` on the same object allows, and turns their
/// presses into interactions.
class LandMenuView : public BoardView {
public:
    void Awake() override;
    void Update() override;
    void OnButtonClick(const Button& button) override;

    const LandMenu& GetLandMenu() const { return *_landMenu; }

private:
    /// What the menu offers; the close button is the way out of all but a purchase.
    struct Offer {
        bool buy = false, auction = false, mortgage = false, unMortgage = false;
        bool levelUp = false, levelDown = false, trade = false, close = true;
        /// The key of a text that says why a button is missing.
        std::string_view hint;
    };

    void CheckState();
    Offer CurrentOffer() const;
    Offer PurchaseOffer() const;
    Offer OwnerOffer() const;
    const char* OwnerHint() const;
    void UpdateLabels() const;
    bool CanEscape() const;

    void BuyBtnHandle();
    void AuctionBtnHandle();
    void MortgageBtnHandle(EInteraction interaction);
    void TradeBtnHandle();
    void CloseBtnHandle();

    LandMenu* _landMenu = nullptr;
    Subscription _onChanged;
    Button _buyBtn, _auctionBtn, _mortgageBtn, _unMortgageBtn, _levelUpBtn, _levelDownBtn, _tradeBtn, _closeBtn;
};

} // namespace vc
