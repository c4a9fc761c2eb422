#include "players/BankPlayer.h"

#include "players/PlayersManager.h"
#include "rules/LogLine.h"
#include "rules/board/LandsManager.h"
#include "rules/cards/FreeCard.h"
#include "rules/results/GameOverManager.h"

namespace vc {

void BankPlayer::Awake() {
    PM().SetBank(*this);
    TakeLandsOf(nullptr);
}

void BankPlayer::HandleOnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::PlayerLost) OnPlayerLost(GOM().GetPlayerResultData(e.Data0.As<int>()).Player());
}

void BankPlayer::OnPlayerLost(const BoardPlayer& player) {
    while (player.HasJailFreeCard()) player.FreeCards().back()->GiveTo(nullptr);
    TakeLandsOf(&player);
    if (!PM().IsReplayingLosses()) LogLine("PlayerHasLost", player.PainedName());
}

void BankPlayer::TakeLandsOf(const AbstractPlayer* owner) {
    for (PropertyLand* land : LM().Properties())
        if (land->Owner() == owner) land->ReturnToBank();
    Messenger::Notify(EMessage::LandsReturnedToBank);
}

} // namespace vc
