/*
 * Both buttons close this window first; then one requests a video advert, and the other sets the
 * market's tab to MultiplayerKey and opens the market.
 */
#include "menu/windows/KeysWindowView.h"

#include "core/windows/WindowsManager.h"
#include "menu/MenuWindowsHandler.h"
#include "menu/market/MarketWindowView.h"

namespace vc {

void KeysWindowView::OnButtonClick(const Button& button) {
    if (button.Name() == "BTN_WatchRewardedAd") {
        WM().GoBack();
        Messenger::Notify(EInteraction::WatchVideoAdBtnPressed);
    } else if (button.Name() == "BTN_Market") {
        WM().GoBack();
        MarketWindowView::SetState(MarketWindowView::EState::MultiplayerKey);
        MenuWindowsHandler::OpenWindow(WH().wndMarket);
    }
}

} // namespace vc
