/*
 * Ranks the players' rows and tells listeners their places. `SetLostId` gives each loss a rising
 * number and sorts without announcing, while `PlayerLost` sorts again and sends every row with its
 * place. `GameOver` does not sort: it raises the first row as the last sort left it.
 */
#include "rules/results/GameOverManager.h"

#include "core/roots/RootGame.h"
#include "players/PlayersManager.h"

#include <algorithm>
#include <stdexcept>

namespace vc {

void GameOverManager::Awake() {
    Root().gameOverManager = this;
}

void GameOverManager::HandleOnAction(const GameEventArgs& e) {
    if (e.Message == EMessage::PlayerLost) UpdatePlayersData();
    if (e.Message == EMessage::GameOver) OnWinnerDecided.Raise(GetWinnerResultData());
}

void GameOverManager::CreateResults() {
    // Each row is allocated on its own, so the pointers in `_ranking` stay valid while `_rows`
    // grows. A second call would append every player again.
    for (const BoardPlayer* player : PM().Players())
        _ranking.push_back(_rows.emplace_back(std::make_unique<ResultData>(*player)).get());
    UpdatePlayersData();
}

ResultData* GameOverManager::FindPlayerResultData(int id) const {
    const auto row = std::ranges::find(_ranking, id, &ResultData::ID);
    return row == _ranking.end() ? nullptr : *row;
}

ResultData& GameOverManager::GetPlayerResultData(int id) const {
    if (ResultData* row = FindPlayerResultData(id)) return *row;
    throw std::out_of_range("No such Player with Id =" + std::to_string(id));
}

void GameOverManager::UpdateResultsOrder() {
    // Descending by loss number, then by money: 3 with 900, 3 with 500, then 1, then 0. Equal rows
    // keep their order.
    std::ranges::stable_sort(_ranking, std::greater(),
                             [](const ResultData* row) { return std::pair(row->LostId(), row->Money()); });
}

void GameOverManager::UpdatePlayersData() {
    UpdateResultsOrder();
    for (int place = 0; place < std::ssize(_ranking); ++place)
        Messenger::Notify(EMessage::PlayersResultsSetted, _ranking[place], place);
}

void GameOverManager::SetLostId(int playerId) {
    GetPlayerResultData(playerId).SetLostId(_lostId++);
    UpdateResultsOrder();
}

} // namespace vc
