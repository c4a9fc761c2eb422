/*
 * Turns messages about failed payments, connections and passwords into a translated text in the
 * window; other messages leave the text as it is.
 */
#include "menu/windows/MessageWindowView.h"

#include "core/localization/Localization.h"
#include "online/board/BoardNetManager.h"

namespace vc {

void MessageWindowView::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::KinNotEnoughBalanceToPurchaseAppeared: return SetMessage("KinNotEnoughBalanceToPurchase");
    case EMessage::KinNoConnection: return SetMessage("NoConnectionToServer");
    case EMessage::MultiplayerPlayersDisconnected:
        // One message stands for two cases, told apart by asking the network manager, whose record
        // must therefore still be intact at this point.
        return SetMessage(BoardNetManager::IsConnectionLost() ? "ConnectionLost" : "MultiplayerPlayersDisconnected");
    case EMessage::IncorrectPasswordAppeared: return SetMessage("IncorrectPassword");
    default: return;
    }
}

void MessageWindowView::SetMessage(std::string_view key) {
    Find<Text>("TXT_Message").SetText(Localization::GetText(key));
}

} // namespace vc
