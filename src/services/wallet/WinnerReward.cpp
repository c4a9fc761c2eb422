#include "services/wallet/WinnerReward.h"

#include "core/roots/RootGame.h"
#include "core/utils/DebugLog.h"
#include "rules/results/GameOverManager.h"
#include "services/wallet/GameKinManager.h"

namespace vc {

void WinnerReward::HandleOnAction(const GameEventArgs& e) {
    if (e.Message != EMessage::GameOver || !IsMultiplayer()) return;
    const auto& winner = GOM().GetWinnerResultData();
    if (!winner.IsMine() || winner.IsBot()) return;
    DebugLog::Log("<b>I am a winner</b>");
    auto* wallet = GameKinManager::Instance();
    if (wallet && Root().CanGetWinnerReward()) wallet->GetPay(Constants::KinWinMultiplayerGamePayValue);
}

} // namespace vc
