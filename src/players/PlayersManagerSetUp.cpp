// How the roster comes about: its seats, its tokens and their move order, in a new game or a resumed one.

#include "core/profile/MenuSaveData.h"
#include "core/roots/RootGame.h"
#include "players/HumanPlayer.h"
#include "players/PlayersManager.h"
#include "players/bots/BotPlayer.h"
#include "rules/Permutation.h"
#include "rules/save/BoardData.h"

namespace vc {

void PlayersManager::Init() {
    if (IsSinglePlayer()) _seats = ReadSeats();
    _numberOfPlayers = IsSinglePlayer() ? static_cast<int>(_seats.size()) : CurrentRoom().maxPlayers;
    _initialPlayersCount = _numberOfPlayers;
    _winPos = FindInTree<Transform>(Root().GameObject(), "WinPos").Position();
}

std::vector<PlayersManager::Seat> PlayersManager::ReadSeats() {
    std::vector<Seat> seats;
    const auto add = [&](int id, bool isHuman) {
        seats.push_back({id, isHuman ? EPlayerType::Human : EPlayerType::Bot});
    };
    if (ResumeGame()) {
        for (const auto& record : SaveData().playersData) add(record.id, record.type == AbstractPlayer::EType::Human);
        return seats;
    }
    for (const auto& seat : MenuSaveData::Players())
        if (seat.IsActive()) add(seat.Id(), seat.IsHuman());
    // The board was entered without passing through the menu.
    if (seats.empty()) return {{0, EPlayerType::Human}, {1, EPlayerType::Bot}};
    return seats;
}

void PlayersManager::Start() {
    BoardPunBehaviour::Start();
    App().Scenes().Instantiate("Bank");
    if (IsSinglePlayer()) SetUpOneDevice();
}

void PlayersManager::SetUpOneDevice() {
    for (const Seat& seat : _seats) CreatePlayer(seat.type);
    _orderIds = ResumeGame() ? SaveData().orderIds : Permutation::Shuffled(_numberOfPlayers);
    ApplyMoveOrder();
    if (ResumeGame()) RestoreCurrentPlayer();
    for (BoardPlayer* player : _players) player->ActivateMoveOrderSetted();
}

void PlayersManager::CreatePlayer(EPlayerType type) {
    if (type == EPlayerType::Bot)
        App().Scenes().Instantiate("Base").AddComponent<BotPlayer>();
    else
        App().Scenes().Instantiate(MenuSaveData::Customization::SelectedTokenName()).AddComponent<HumanPlayer>();
}

void PlayersManager::AddPlayer(BoardPlayer& player) {
    _players.push_back(&player);
    _allPlayers.push_back(&player);
}

// The order names the ids from 0 up, so where a seat is left out the highest id is not named and moves last.
void PlayersManager::ApplyMoveOrder() {
    std::ranges::sort(_players, {}, &BoardPlayer::ID);
    for (int place = 0; const int id : _orderIds) MoveToPlace(id, place++);
}

void PlayersManager::ApplyOnlineOrder(std::vector<int> orderIds, bool botMovesFirst) {
    _orderIds = std::move(orderIds);
    ApplyMoveOrder();
    if (PlayWithBots() && _players.front()->IsBot() != botMovesFirst) std::ranges::reverse(_players);
    for (BoardPlayer* player : _players) player->ActivateMoveOrderSetted();
}

void PlayersManager::MoveToPlace(int id, int place) {
    if (place >= std::ssize(_players)) return;
    const auto first = _players.begin() + place;
    const auto found = std::ranges::find(first, _players.end(), id, &BoardPlayer::ID);
    if (found != _players.end()) std::rotate(first, found, found + 1);
}

// The saved index does not count the lost players, who stay in the roster until the game has started.
void PlayersManager::RestoreCurrentPlayer() {
    int ahead = SaveData().curPlayerInd;
    for (_playerInd = 0;; ++_playerInd)
        if (!SaveData().GetPlayerData(_players.at(_playerInd)->ID()).isLost && ahead-- == 0) return;
}

void PlayersManager::ReplayLosses() {
    _isReplayingLosses = true;
    for (const auto& record : SaveData().playersData)
        if (record.isLost) SendPlayerLostExecute(record.id, false);
    _isReplayingLosses = false;
}

} // namespace vc
