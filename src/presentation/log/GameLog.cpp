/*
 * Feeds the log from three sources: the saved lines of a resumed game, each line posted as
 * `UILogInfoSetted`, and one line of its own when the board game starts.
 */
#include "presentation/log/GameLog.h"

#include "core/localization/Localization.h"
#include "players/BoardPlayer.h"
#include "rules/save/BoardData.h"

namespace vc {

void GameLog::InitData() {
    if (!ResumeGame()) return;
    for (const std::string& line : SaveData().logList) AddInfo(line);
}

void GameLog::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::UILogInfoSetted: return AddInfo(e.Data0.As<std::string>());
    case EMessage::BoardGameStarted: return OnBoardGameStarted();
    default: return;
    }
}

void GameLog::OnBoardGameStarted() {
    // Both texts receive the current player's name.
    AddInfo(Localization::GetFormattedText(ResumeGame() ? "GameLoaded" : "PlayerTurnFirst", CurPlayer().PainedName()));
}

} // namespace vc
