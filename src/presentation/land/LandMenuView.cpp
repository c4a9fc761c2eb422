/*
 * Turns the state held by the `LandMenu` on the same object into buttons, labels and a hint, and
 * button presses into interactions. Each `OnChanged` runs `CheckState`, which takes a fresh
 * `Offer` from `CurrentOffer`, applies it to the buttons and then writes the labels. The offer is
 * not stored, so a change in money, ownership or level shows up here only after the menu raises
 * `OnChanged`. The press handlers also leave the window where needed, and the order of leaving and
 * notifying differs between them.
 */
#include "presentation/land/LandMenuView.h"

#include "core/localization/Localization.h"
#include "core/utils/Utils.h"
#include "core/windows/WindowsManager.h"
#include "players/BoardPlayer.h"
#include "presentation/windows/UiManager.h"
#include "rules/board/Group.h"
#include "rules/board/RealEstateLand.h"

namespace vc {
namespace {

// Only a button on show: every change of the menu's state labels again those that it shows, and a label that
// changes costs a layout of its text.
void SetLabelWithCost(const Button& button, std::string_view key, int cost) {
    if (button.ActiveSelf())
        Text(button).SetText(Localization::GetText(key) + " (" + Utils::GetFormatedPrice(cost) + ")");
}

} // namespace

void LandMenuView::Awake() {
    _buyBtn = Find<Button>("BTN_LandMenuBuy");
    _auctionBtn = Find<Button>("BTN_LandMenuAuction");
    _mortgageBtn = Find<Button>("BTN_LandMenuMortgage");
    _unMortgageBtn = Find<Button>("BTN_LandMenuUnMortgage");
    _levelUpBtn = Find<Button>("BTN_LandMenuLevelUp");
    _levelDownBtn = Find<Button>("BTN_LandMenuLevelDown");
    _tradeBtn = Find<Button>("BTN_LandMenuTrade");
    _closeBtn = Find<Button>("BTN_LandMenuClose");
    _landMenu = GameObject().GetComponent<LandMenu>();
    // Comes last, because `CheckState` uses the menu and all the buttons found above.
    _onChanged = _landMenu->OnChanged.Subscribe([this] { CheckState(); });
}

void LandMenuView::Update() {
    if (App().Input().KeyDown(Key::Escape) && CanEscape()) CloseBtnHandle();
}

void LandMenuView::OnButtonClick(const Button& button) {
    PropertyLand* land = _landMenu->SelectedLand();
    if (button == _buyBtn) return BuyBtnHandle();
    if (button == _auctionBtn) return AuctionBtnHandle();
    if (button == _mortgageBtn) return MortgageBtnHandle(EInteraction::MortPropBtnPressed);
    if (button == _unMortgageBtn) return MortgageBtnHandle(EInteraction::UnMortPropBtnPressed);
    if (button == _levelUpBtn) return Messenger::Notify(EInteraction::LevelUpBtnPressed, land);
    if (button == _levelDownBtn) return Messenger::Notify(EInteraction::LevelDownBtnPressed, land);
    if (button == _tradeBtn) return TradeBtnHandle();
    if (button == _closeBtn) return CloseBtnHandle();
}

void LandMenuView::CheckState() {
    const Offer offer = CurrentOffer();
    _buyBtn.SetActive(offer.buy);
    _auctionBtn.SetActive(offer.auction);
    _mortgageBtn.SetActive(offer.mortgage);
    _unMortgageBtn.SetActive(offer.unMortgage);
    _levelUpBtn.SetActive(offer.levelUp);
    // The upgrade button can be on show and still not respond: `OwnerOffer` also offers it when
    // only a downgrade is possible or the top level is reached.
    _levelUpBtn.SetInteractable(offer.levelUp && _landMenu->CanLevelUp());
    _levelDownBtn.SetActive(offer.levelDown);
    _tradeBtn.SetActive(offer.trade);
    _closeBtn.SetActive(offer.close);
    Host().Set("hint", offer.hint.empty() ? "" : Localization::GetText(offer.hint));
    // Must follow the `SetActive` calls, since a label is written only on a button that is already
    // active.
    UpdateLabels();
}

// An `Offer` built as `{}` still has `close` set, so the fallback, which also serves `Empty` and
// `MyLandsList`, is a menu with nothing but its way out.
LandMenuView::Offer LandMenuView::CurrentOffer() const {
    // Anyone may look, but nobody may act in the name of a computer player or of another device.
    if (!IsPersonHereOnMove()) return {};
    switch (_landMenu->State()) {
    case LandMenu::EState::FreeLandReached: return PurchaseOffer();
    case LandMenu::EState::MyLandTouched: return OwnerOffer();
    case LandMenu::EState::CompetitorLandTouched:
    case LandMenu::EState::CompetitorLandsList: return {.trade = true};
    case LandMenu::EState::FreeLandTouched: return {.hint = "HintLandToBuy"};
    // The turn window is on top when a token has reached an owned square.
    case LandMenu::EState::MyLandReached:
    case LandMenu::EState::CompetitorLandReached: return {.close = false};
    default: return {};
    }
}

// Needs a selected land. With 150 in hand and a cost of 200, only the auction is offered, with a
// hint; with exactly 200, buying is offered too. The close button is off, so the player has to
// choose.
LandMenuView::Offer LandMenuView::PurchaseOffer() const {
    const bool canAfford = CurPlayer().Money() >= _landMenu->SelectedLand()->LandCost();
    return {.buy = canAfford, .auction = true, .close = false, .hint = canAfford ? "" : "HintCannotAfford"};
}

LandMenuView::Offer LandMenuView::OwnerOffer() const {
    const PropertyLand& land = *_landMenu->SelectedLand();
    const bool isBare = !_landMenu->HasUpgrades();
    // Both mortgage buttons need a land without upgrades, and at most one of them shows. If a
    // mortgaged land cannot be redeemed yet, neither does, and `OwnerHint` gives the reason.
    return {
        .mortgage = isBare && !land.IsMortgaged(),
        .unMortgage = isBare && land.IsMortgaged() && CurPlayer().CanUnMortgage(land),
        .levelUp = _landMenu->CanLevelUp() || _landMenu->CanLevelDown() || _landMenu->HasMaxUpgradeLevel(),
        .levelDown = _landMenu->CanLevelDown(),
        .hint = OwnerHint(),
    };
}

// The order of the tests decides which reason wins: a mortgage hides all the others, and the top
// level is tested before the group. A street below the top level that cannot be upgraded gives
// "HintNeedWholeGroup" if its set is incomplete, otherwise "HintCannotUpgrade". An empty text
// means no hint.
const char* LandMenuView::OwnerHint() const {
    const PropertyLand& land = *_landMenu->SelectedLand();
    if (land.IsMortgaged()) return CurPlayer().CanUnMortgage(land) ? "" : "HintCannotRedeem";
    if (!land.IsRealEstate() || _landMenu->CanLevelUp()) return "";
    if (_landMenu->HasMaxUpgradeLevel()) return "HintTopLevel";
    return land.IsFullSet() ? "HintCannotUpgrade" : "HintNeedWholeGroup";
}

void LandMenuView::UpdateLabels() const {
    if (const PropertyLand* land = _landMenu->SelectedLand()) {
        SetLabelWithCost(_buyBtn, "Buy", land->LandCost());
        SetLabelWithCost(_mortgageBtn, "Mortgage", land->MortgageCost());
        SetLabelWithCost(_unMortgageBtn, "RepayMortgage", land->UnMortgageCost());
    }
    if (const RealEstateLand* street = _landMenu->SelectedStreet()) {
        SetLabelWithCost(_levelUpBtn, "Upgrade", street->UpgradeCost());
        SetLabelWithCost(_levelDownBtn, "Downgrade", street->DowngradeCost());
    }
}

bool LandMenuView::CanEscape() const {
    // Only the active menu view may answer the key. The test of the close button keeps Escape from
    // skipping the choice between purchase and auction.
    return (UI::IsLandWnd() || UI::IsPlayerWnd()) && &UIM().ActiveLandMenuView() == this && _closeBtn.ActiveSelf();
}

void LandMenuView::BuyBtnHandle() {
    // Goes back before notifying, so that a window opened in answer to the interaction is not the
    // one that `GoBack` closes.
    WM().GoBack();
    Messenger::Notify(EInteraction::BuyPropBtnPressed);
}

void LandMenuView::AuctionBtnHandle() {
    WM().GoBack();
    Messenger::Notify(EInteraction::AuctionBtnPressed, _landMenu->SelectedLand()->ID());
}

void LandMenuView::MortgageBtnHandle(EInteraction interaction) {
    // Only the land window is left; from the player window the list stays open.
    if (UI::IsLandWnd()) CloseBtnHandle();
    Messenger::Notify(interaction, _landMenu->SelectedLand());
}

void LandMenuView::TradeBtnHandle() {
    // Worked out before `GoBack`, while the window on top is still the one where the button was
    // pressed. The vector has one element in either case, and that element is null when the trade
    // starts from a player's list.
    const std::vector<PropertyLand*> lands{UI::IsPlayerWnd() ? nullptr : _landMenu->SelectedLand()};
    WM().GoBack();
    Messenger::Notify(EInteraction::TradeBtnPressed, _landMenu->Player(), lands);
}

void LandMenuView::CloseBtnHandle() {
    // Here the interaction goes out first, so its listeners are told before the window is left.
    Messenger::Notify(EInteraction::LandCloseBtnPressed);
    WM().GoBack();
}

} // namespace vc
