/*
 * Finds its player by the colour in its object's name once the players are set, then follows that
 * player's money until the loss hides it. PlayerStatusView calls Show for the badge.
 */
#include "presentation/status/DeltaView.h"

#include "players/BoardPlayer.h"
#include "players/PlayersManager.h"
#include "presentation/status/MoneyBadge.h"

namespace vc {

void DeltaView::OnDisable() {
    // Ends a flash that was cut short, so that it does not reappear with the window.
    Find<MoneyBadge>("IMG_Delta").Reset();
}

void DeltaView::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::PlayersCountSetted: return PlayersSettedHandle();
    case EMessage::PlayerMoneyValueChanged:
        if (e.Data0.As<int>() == _id) UpdateMoney();
        return;
    case EMessage::PlayerLost:
        if (e.Data0.As<int>() == _id) GameObject().SetActive(false);
        return;
    default: return;
    }
}

void DeltaView::Show(int delta) const {
    Find<MoneyBadge>("IMG_Delta").Show(delta);
}

void DeltaView::PlayersSettedHandle() {
    _id = PM().GetIdFromColorTypeStr(GameObject().Name());
    GameObject().SetActive(PM().PlayerIdExist(_id));
    UpdateMoney();
}

void DeltaView::UpdateMoney() const {
    // A colour that nobody plays has no player, and its text stays untouched.
    if (const BoardPlayer* player = PM().FindPlayer(_id))
        Find<Text>("TXT_Money").SetText(Utils::GetFormatedPrice(player->Money()));
}

} // namespace vc
