/*
 * Draws one row of the results. The row takes its index from its object's name, keeps the
 * `ResultData` sent for that index, and redraws whenever it is enabled or the results change.
 */
#include "presentation/results/PlayerResultView.h"

#include "core/localization/Localization.h"
#include "core/roots/RootGame.h"
#include "core/utils/Utils.h"
#include "rules/results/GameOverManager.h"

namespace vc {

void PlayerResultView::Awake() {
    SubscribeToEvents();
    // Only the last character counts, so indices run from 0 to 9: a name ending in "2" gives index
    // 2 and the number "3.".
    _id = GameObject().Name().back() - '0';
    Find<Text>("TXT_Number").SetText(std::to_string(_id + 1) + ".");
}

void PlayerResultView::OnEnable() {
    ShowResult();
}

void PlayerResultView::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    // With three results, rows 0 to 2 stay and the rest are hidden.
    case EMessage::BoardGameStarted: return GameObject().SetActive(_id < std::ssize(GOM().Results()));
    case EMessage::PlayersResultsSetted:
        if (e.Data1.As<int>() != _id) return;
        _data = e.Data0.As<ResultData*>();
        return ShowResult();
    case EMessage::BeforeUpdateWinnerResultData: return ShowResult();
    case EMessage::GameOver:
        // The game counts as over, and has a winner, only once this message has been handled.
        Invoke(0, [this] { ShowResult(); });
        return;
    default: return;
    }
}

void PlayerResultView::ShowResult() const {
    // A row skipped here while inactive is drawn by `OnEnable` later.
    if (!_data || !IsActiveAndEnabled()) return;
    Find<Text>("TXT_Name").SetText(_data->ShortenName());
    Find<Text>("TXT_Money").SetText(MoneyState());
    Host().Set("look", Look());
    Host().Set("playerColor", _data->GetColor());
    const bool isRewarded = IsMultiplayer() && IsWinnerRow() && Root().CanGetWinnerReward();
    Host().Set("reward", isRewarded ? Constants::KinWinMultiplayerGamePayValue : "");
}

std::string PlayerResultView::MoneyState() const {
    if (IsWinnerRow() || !_data->IsLost()) return Utils::GetFormatedPrice(_data->Money());
    // Online, a lost player with 0 or more counts as disconnected, one with -50 as bankrupt.
    return Localization::GetText(IsMultiplayer() && _data->Money() >= 0 ? "Disconnected" : "Bankrupt");
}

const char* PlayerResultView::Look() const {
    // Losers get a look of their own only online and before the game is over.
    if (IsSinglePlayer() || GOM().IsGameOver()) return IsWinnerRow() ? "winner" : "usual";
    if (!_data->IsLost()) return "usual";
    return _data->IsMine() ? "lostHere" : "lost";
}

} // namespace vc
