/*
 * Draws the market window and routes its button clicks. The chosen tab lives in the application's
 * state rather than in the window, and a change travels as a UICustomizationStateChanged message,
 * which the window answers by redrawing its tabs. A click is tried first as a tab, then as a
 * product, and last as an action on the focused item. Messages about focus, selection and purchase
 * refresh that item's buttons and texts, while those about adverts swap the buy button for the
 * support text.
 */
#include "menu/market/MarketWindowView.h"

#include "core/utils/DebugLog.h"
#include "engine/EnumName.h"
#include "menu/market/CustomizationManager.h"
#include "menu/offers/SpecialOfferManager.h"
#include "services/store/Purchaser.h"

#include <fmt/core.h>

namespace vc {
namespace {

using EState = MarketWindowView::EState;

struct Tab {
    EState state = EState::RemoveAds;
};

// Serves both directions: a click finds its state by the button's name, and ShowTab() finds the
// button to highlight by its state.
constexpr std::pair<EState, std::string_view> TabButtons[] = {
    {EState::RemoveAds, "BTN_RemoveAdsGroup"},
    {EState::MultiplayerKey, "BTN_MultiplayerKeysGroup"},
    {EState::Tokens, "BTN_Tokens"},
    {EState::Dice, "BTN_Dice"},
};

void ShowPrice(const SceneObject& button, bool shown, const std::string& price) {
    button.SetActive(shown);
    FindInTree<Text>(button, "TXT_BuyValue").SetText(price);
}

} // namespace

EState MarketWindowView::State() {
    return App().State<Tab>().state;
}

void MarketWindowView::SetState(EState state) {
    // std::exchange stores the new tab and hands back the old one, so choosing the current tab
    // again sends nothing.
    if (std::exchange(App().State<Tab>().state, state) != state)
        Messenger::Notify(EMessage::UICustomizationStateChanged);
}

void MarketWindowView::Start() {
    MenuView::Start();
    SetInitValues(SpecialOfferManager::IsOwnerAds());
    SetState(EState::Tokens);
    // Needed besides SetState(), which stays silent if Tokens was already the tab.
    ShowTab();
}

void MarketWindowView::OnEnable() {
    Find<ScrollRect>("KeysScroll").ScrollToStart();
}

void MarketWindowView::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::UICustomizationStateChanged: return ShowTab();
    case EMessage::AfterRemoveAds: return SetInitValues(true);
    case EMessage::NewMonthAds: return SetInitValues(false);
    case EMessage::CustomizationItemFocused:
    case EMessage::CustomizationItemSelected:
    case EMessage::CustomizationItemPurchased: return UpdateUI();
    default: return;
    }
}

void MarketWindowView::OnButtonClick(const Button& button) {
    for (const auto& [state, name] : TabButtons)
        if (button.Name() == name) return SetState(state);
    if (button.Name() == "BTN_RemoveAds") return Purchaser::Buy(Products::RemoveAds);
    if (button.Has("productSuffix")) return Purchaser::Buy(Products::Id(button.Get<std::string>("productSuffix")));
    if (CM().FocusedItem()) OnItemButton(button, *CM().FocusedItem());
}

void MarketWindowView::OnItemButton(const Button& button, CustomizationItem& item) {
    const std::string name = button.Name();
    if (name == "BTN_Select") {
        CustomizationManager::SelectItem(item);
    } else if (name == "BTN_BuyForMoney") {
        DebugLog::Log("Identification Product : " + item.Entry().IdentificationProduct());
        Purchaser::Buy(item.Entry().IdentificationProduct());
    } else if (name == "BTN_BuyForKin") {
        Messenger::Notify(EInteraction::BuyItemForKinBtnPressed);
    } else if (const auto color = EnumFromName<CustomizationItem::TypeColor>(name.substr(name.find('_') + 1))) {
        // The colour is the part of the name after the first underscore, so BTN_X is looked up as
        // X. Without an underscore, npos + 1 wraps to 0 and the whole name is looked up. A name
        // that matches no colour has no effect.
        Messenger::Notify(EInteraction::PalitraBtnPressed, static_cast<int>(*color), button);
    }
}

void MarketWindowView::ShowTab() {
    for (const auto& [state, name] : TabButtons) Find(name).Set("current", state == State());
    Find("PNL_ADS").SetActive(State() == EState::RemoveAds);
    Find("PNL_KEYS").SetActive(State() == EState::MultiplayerKey);
    // Tokens and Dice share one panel, so switching between them leaves it shown.
    Find("TokensDicePanel").SetActive(State() == EState::Tokens || State() == EState::Dice);
}

void MarketWindowView::SetInitValues(bool adsRemoved) {
    Find("BTN_RemoveAds").SetActive(!adsRemoved);
    Find("TXT_Support").SetActive(adsRemoved);
}

// Always of the item in focus: a purchase may well be of another, such as a bundle's die.
void MarketWindowView::UpdateUI() {
    const CustomizationItem* item = CM().FocusedItem();
    // With nothing in focus the window keeps what it last showed.
    if (!item) return;
    const CatalogueItem& entry = item->Entry();
    ShowPrice(Find("BTN_BuyForMoney"), !entry.IsOwned(), fmt::format("{:.2f}", entry.PriceMoney));
    ShowPrice(Find("BTN_BuyForKin"), !entry.IsOwned(), std::to_string(entry.PriceKin));
    // Shown just for an item that is owned but not in use; the two buy buttons cover items that
    // are not owned.
    Find("BTN_Select").SetActive(entry.IsOwned() && !entry.IsSelected());
    Find("IMG_Selected").SetActive(entry.IsSelected());
    Find<Text>("TXT_ItemName").SetText(entry.ItemName());
    Find<Text>("TXT_ItemDescription").SetText(entry.Description());

    const SceneObject palette = Find("Palitra");
    palette.SetActive(!item->ColorGroup().empty());
    palette.Set("current", item->GetColor());
}

} // namespace vc
