/*
 * Makes the bank the owner of squares nobody holds: first of all ownerless squares at the start,
 * later of those a loser gives up.
 */
#include "players/BankPlayer.h"

#include "players/PlayersManager.h"
#include "rules/board/LandsManager.h"
#include "rules/cards/FreeCard.h"

namespace vc {

void BankPlayer::Awake() {
    PM().SetBank(*this);
    TakeLandsOf(nullptr);
    Messenger::Notify(EMessage::LandsReturnedToBank);
}

void BankPlayer::HandleOnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::PlayerLost) Messenger::Notify(EMessage::LandsReturnedToBank);
}

// The loop ends only because GiveTo takes the card out of the player's list.
void BankPlayer::TakeHoldingsOf(const BoardPlayer& player) {
    while (player.HasJailFreeCard()) player.FreeCards().back()->GiveTo(nullptr);
    TakeLandsOf(&player);
}

void BankPlayer::TakeLandsOf(const AbstractPlayer* owner) {
    // Searches the whole board instead of an owner's list, so that a null owner works as well.
    for (PropertyLand* land : LM().Properties())
        if (land->Owner() == owner) land->ReturnToBank();
}

} // namespace vc
