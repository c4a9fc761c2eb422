/*
 * Start fills the bar once from the saved progress, the wallet and the UI state, and from then on
 * each message handled in HandleOnAction refreshes the one part it concerns. Key, coin and balance
 * messages bring the new amount in Data0, while the name and the back button are read afresh from
 * where they are kept.
 */
#include "menu/windows/OverlayLayerMenuView.h"

#include "core/profile/MenuSaveData.h"
#include "core/profile/PlayerProgress.h"
#include "core/windows/WindowsManager.h"
#include "engine/Markup.h"
#include "services/store/Purchaser.h"
#include "services/wallet/GameKinManager.h"

#include <algorithm>

namespace vc {
namespace {

using enum UI::EState;
// The back button is hidden in these states and shown in every other one, so a new state gets the
// button unless it is added here.
constexpr UI::EState WithoutBackButton[] = {MainMenuWindow, ExitGameWindow, KeysWindow,
                                            FeedbackWindow, MarketWindow,   AskNotifications};

} // namespace

void OverlayLayerMenuView::Awake() {
    SubscribeToEvents();
}

void OverlayLayerMenuView::Start() {
    ShowName();
    ShowKeys(PlayerProgress::Keys());
    ShowCoins(PlayerProgress::Coins());
    const GameKinManager* wallet = GameKinManager::Instance();
    // The null test must stay first, because the calls after it go through the pointer. Without an
    // authorized wallet that has an account the bar shows 0, which also lights the exclamation
    // mark.
    ShowBalance(wallet && wallet->IsAuthorized() && wallet->IsAccountCreated() ? wallet->Balance() : 0);
    ShowBackButton();
}

void OverlayLayerMenuView::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::PlayerNameChanged: return ShowName();
    case EMessage::CurrencyKeysChanged: return ShowKeys(e.Data0.As<int>());
    case EMessage::CurrencyCoinsChanged: return ShowCoins(e.Data0.As<int>());
    case EMessage::KinBalanceChanged: return ShowBalance(e.Data0.As<int>());
    case EMessage::UIStateChanged: return ShowBackButton();
    default: return;
    }
}

void OverlayLayerMenuView::OnButtonClick(const Button& button) {
    const std::string name = button.Name();
    if (name == "BTN_Back") WM().GoBack();
    if (name == "BTN_Kin") Messenger::Notify(EInteraction::KinWindowOpenBtnPressed);
    if (name == "BTN_RemoveAds") Purchaser::Buy(Products::RemoveAds);
}

void OverlayLayerMenuView::ShowName() {
    Find<Text>("TXT_UsernameValue").SetText(Markup::Neutralize(MenuSaveData::Settings::PlayerName()));
}

void OverlayLayerMenuView::ShowKeys(int keys) {
    Find<Text>("TXT_KeysValue").SetText(std::to_string(keys));
    Find("IMG_KeysExclamationMark").SetActive(keys == 0);
}

void OverlayLayerMenuView::ShowCoins(int coins) {
    Find<Text>("TXT_CoinsValue").SetText(std::to_string(coins));
}

void OverlayLayerMenuView::ShowBalance(int balance) {
    Find<Text>("TXT_KinValue").SetText(std::to_string(balance));
    Find("IMG_KinExclamationMark").SetActive(balance == 0);
}

void OverlayLayerMenuView::ShowBackButton() {
    // Counts how often the current state occurs in the list. KeysWindow gives 1, so the button is
    // hidden; a state that is not listed gives 0, so it is shown.
    Find("BTN_Back")
        .SetActive(std::count(std::begin(WithoutBackButton), std::end(WithoutBackButton), UI::State()) == 0);
}

} // namespace vc
