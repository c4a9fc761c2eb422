#include "services/wallet/WinnerReward.h"

#include "core/roots/RootGame.h"
#include "core/utils/DebugLog.h"
#include "rules/results/GameOverManager.h"
#include "services/wallet/GameKinManager.h"

namespace vc {
namespace {

struct Won {
    std::string rewardId;
};

} // namespace

const std::string& WinnerReward::RewardId() {
    return App().State<Won>().rewardId;
}

void WinnerReward::Awake() {
    App().State<Won>().rewardId.clear();
}

void WinnerReward::HandleOnAction(const GameEventArgs& e) {
    if (e.Message != EMessage::GameOver || !IsMultiplayer()) return;
    const auto& winner = GOM().GetWinnerResultData();
    if (!winner.IsMine() || winner.IsBot()) return;
    DebugLog::Log("<b>I am a winner</b>");
    // Owed whether or not the wallet can be reached now: it is paid once the backend answers.
    if (Root().CanGetWinnerReward() && RewardId().empty())
        App().State<Won>().rewardId = GameKinManager::GetPay(Constants::KinWinMultiplayerGamePayValue);
}

} // namespace vc
