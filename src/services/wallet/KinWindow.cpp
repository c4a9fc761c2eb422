/*
 * Redraws the wallet window from the wallet manager's present state when it opens and on four
 * wallet messages, whose contents go unread. A press of a button changes nothing here: it is
 * passed on as an interaction.
 */
#include "services/wallet/KinWindow.h"

#include "core/utils/Utils.h"
#include "services/wallet/GameKinManager.h"

namespace vc {

void KinWindow::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::KinAccountRetrived:
    case EMessage::KinBalanceChanged:
    case EMessage::KinServerLoginFailed:
    case EMessage::KinVerifyFailed: return Refresh();
    default: return;
    }
}

void KinWindow::OnButtonClick(const Button& button) {
    if (button.Name() == "BTN_Backup") Messenger::Notify(EInteraction::KinBackupBtnPressed);
    if (button.Name() == "BTN_Restore") Messenger::Notify(EInteraction::KinRestoreBtnPressed);
}

void KinWindow::Refresh() const {
    const auto* wallet = GameKinManager::Instance();
    // Instance() may be null, so it is tested first; the early return below then lets the address
    // and balance be read without another test.
    const bool isReady = wallet && wallet->IsAuthorized() && wallet->IsAccountCreated();
    Utils::SetSceneObjectsActiveState(isReady, {Find("MyAddress"), Find("BTN_Backup"), Find("BTN_Restore")});
    Find("NoInternetConnection").SetActive(!isReady);
    if (!isReady) return;
    Find<Text>("TXT_AddressValue").SetText(wallet->Address());
    Find<Text>("TXT_WalletBalance").SetText(std::to_string(wallet->Balance()));
}

} // namespace vc
