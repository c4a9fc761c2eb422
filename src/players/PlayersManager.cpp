/*
 * Passes the turn round the roster and deals with debts, losses and the end of the game. Board
 * messages come in through HandleOnAction, which for a change of turn makes a Request; the
 * requested method moves the index and notifies NextCurrentPlayerSetted, and that message comes
 * back here to check whether the game is decided. A loss comes back in the same way, as
 * PlayerLost. The roster, its count and the current index depend on each other, so a removal has
 * to be followed by a new choice of the current place.
 */
#include "players/PlayersManager.h"

#include "core/roots/RootGame.h"
#include "engine/EnumName.h"
#include "rules/LogLine.h"
#include "rules/results/GameOverManager.h"
#include "rules/turn/TurnManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace vc {

void PlayersManager::Awake() {
    const auto isRunning = [] { return Turn().IsGameStarted() && !GOM().IsGameOver(); };
    // The condition fits only an ordinary change of turn: the change after a loss is made by a
    // direct call in OnPlayerLost. A name is given when time has run out, and it must still be the
    // current player's, so a late time-out does not skip the next player.
    AddTwin("SetNextPlayerIndExecute", &PlayersManager::SetNextPlayerIndExecute, From::Master)
        .Kept()
        .When([=](bool playerLost, const std::string& playerName) {
            return isRunning() && !playerLost && (playerName.empty() || playerName == CurPlayer().PainedName());
        });
    // By this call only the current player can lose. A disconnection does not meet the condition,
    // as it is reported by a direct call.
    AddTwin("SendPlayerLostExecute", &PlayersManager::SendPlayerLostExecute, From::Master)
        .When([=, this](int id, bool isDisconnected) { return isRunning() && id == PlayerId() && !isDisconnected; });
}

void PlayersManager::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::BoardGameStarted:
        // The replay has to wait for this message, since SendPlayerLostExecute does nothing before
        // the game has started.
        if (ResumeGame()) ReplayLosses();
        return;
    case EMessage::BeforeTurnEnd: return ChangePlayer(false);
    case EMessage::PlayerMoveTimeOver: return OnMoveTimeOver();
    case EMessage::NextCurrentPlayerSetted: return EndGameIfDecided();
    case EMessage::PlayerPreBankrupt:
        return LogLine("PlayerOnEdgeOfBankruptcy", GetPlayer(e.Data0.As<int>()).PainedName());
    case EMessage::PlayerAvoidBankruptcy: return OnAvoidedBankruptcy(GetPlayer(e.Data0.As<int>()));
    case EMessage::PlayerLost: return OnPlayerLost(GetPlayer(e.Data0.As<int>()));
    case EMessage::GameOver: return ShowWinner();
    default: return;
    }
}

void PlayersManager::HandleOnInteraction(const InteractionEventArgs& e) {
    if (e.Interaction == EInteraction::PlayerBankruptBtnPressed) SendPlayerLostMsg(e.Data0.As<int>());
}

BoardPlayer* PlayersManager::FindCurPlayer() const {
    if (_players.empty()) return nullptr;
    // Between the loss of the last in the order and the next announcement, the index is past the end.
    return _players[_playerInd < std::ssize(_players) ? _playerInd : 0];
}

BoardPlayer* PlayersManager::FindPlayer(int id) const {
    const auto found = std::ranges::find(_players, id, &BoardPlayer::ID);
    return found == _players.end() ? nullptr : *found;
}

// The search covers only those still in the game, so the id of a player who has been removed
// raises the error too.
BoardPlayer& PlayersManager::GetPlayer(int id) const {
    if (BoardPlayer* player = FindPlayer(id)) return *player;
    throw std::out_of_range("No such Player with Id =" + std::to_string(id));
}

BoardPlayer* PlayersManager::FindLocalPlayer() const {
    const auto found =
        std::ranges::find_if(_players, [](auto* player) { return player->IsHuman() && player->IsLocalPlayer(); });
    return found == _players.end() ? nullptr : *found;
}

BoardPlayer& PlayersManager::GetLocalPlayer() const {
    if (BoardPlayer* player = FindLocalPlayer()) return *player;
    throw std::out_of_range("No such localPlayer");
}

BoardPlayer& PlayersManager::GetWinnerPlayer() const {
    return GetPlayer(GOM().GetWinnerResultData().ID());
}

int PlayersManager::GetIdFromColorTypeStr(std::string_view colorType) {
    if (const auto color = EnumFromName<BoardPlayer::EColorType>(colorType)) return static_cast<int>(*color);
    throw std::invalid_argument("Not correct ColorType string setted");
}

bool PlayersManager::IsOrdered() const {
    // The count has to be checked first: all_of is true for an empty list, so players who have not
    // been made yet would pass as ordered.
    return IsCreated() && std::ranges::all_of(_players, &BoardPlayer::MoveOrderSetted);
}

bool PlayersManager::IsReady() const {
    return IsOrdered() && (IsSinglePlayer() || _isCountdownOver);
}

bool PlayersManager::OnlyBotsPlay() const {
    return std::ranges::none_of(_players, &BoardPlayer::IsHuman);
}

bool PlayersManager::PlayWithBots() const {
    return std::ranges::any_of(_players, &BoardPlayer::IsBot);
}

int PlayersManager::NetworkPlayersConnectedCount() const {
    return CurrentRoom().PlayerCount() + static_cast<int>(std::ranges::count_if(_players, &BoardPlayer::IsBot));
}

void PlayersManager::ChangePlayer(bool isTimeOver) {
    // The name doubles as the mark of a time-out; an empty one means that the turn ended in the
    // ordinary way.
    Request(&PlayersManager::SetNextPlayerIndExecute, false, isTimeOver ? CurPlayer().PainedName() : "");
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a remote call takes its arguments as values.
void PlayersManager::SetNextPlayerIndExecute(bool playerLost, std::string playerName) {
    // After a loss the next player has moved up into the current place.
    if (!playerLost) ++_playerInd;
    // With three players and index 2, an ordinary change gives 3, which wraps to 0. If that last
    // player loses instead, the index stays 2 while the count falls to 2, and it wraps to 0 as
    // well.
    if (_playerInd >= _numberOfPlayers) _playerInd = 0;
    Messenger::Notify(EMessage::NextCurrentPlayerSetted, PlayerId());
    // Handlers of the message above can end the game, as EndGameIfDecided does, and then no new
    // turn is logged.
    if (GOM().IsGameOver()) return;

    using Localization::GetFormattedText;
    const std::string timeIsUp = playerName.empty() ? "" : GetFormattedText("PlayersTimeIsUp", playerName) + " ";
    SetLogInfo(timeIsUp + GetFormattedText("PlayerTurn", CurPlayer().PainedName()));
}

void PlayersManager::OnMoveTimeOver() {
    Turn().InJailAttemptHandle(0);
    // A player whose time runs out on the edge of bankruptcy loses the game; OnPlayerLost then
    // passes the turn on.
    if (CurPlayer().IsPreBankrupt()) return SendPlayerLostMsg(PlayerId());
    ChangePlayer(true);
}

void PlayersManager::OnAvoidedBankruptcy(const BoardPlayer& player) {
    // The largest int serves as no limit, so each creditor gets the whole debt.
    if (player.IsCurrent()) SettleDebts(std::numeric_limits<int>::max());
    LogLine("PlayerHasAvoidedBankruptcy", player.PainedName());
}

// The current player was charged in full on landing, so only the creditor's money changes.
void PlayersManager::SettleDebts(int limit) {
    for (BoardPlayer* creditor : _players) {
        // Creditors are paid in roster order until the limit is used up. With a limit of 100 and
        // debts of 80 and 50, the first gets 80 and the second the remaining 20.
        const int paid = std::min(creditor->DebtFromCurPlayer(), limit);
        // The debt is cleared even when it was paid in part or not at all.
        creditor->SetDebtFromCurPlayer(0);
        limit -= paid;
        if (paid > 0) creditor->ChangeMoneyValue(paid);
    }
}

void PlayersManager::SendPlayerLostMsg(int id) {
    Request(&PlayersManager::SendPlayerLostExecute, id, false);
}

void PlayersManager::SendPlayerLostExecute(int id, bool isDisconnected) {
    // A second report of the same loss stops here, because the first has already taken the player
    // out of the roster.
    if (!Turn().IsGameStarted() || GOM().IsGameOver() || !PlayerIdExist(id)) return;
    GOM().SetLostId(id);
    Messenger::Notify(EMessage::PlayerLost, id, isDisconnected);
}

void PlayersManager::OnPlayerLost(BoardPlayer& player) {
    // A replayed loss was settled before the save, so only the roster changes. The removal shifts
    // the places, and the current one is found again from the save.
    if (_isReplayingLosses) {
        RemovePlayer(player);
        return RestoreCurrentPlayer();
    }
    // This comes before the removal, after which the current place belongs to another player. The
    // creditors share no more than the loser's DebtMoney.
    if (player.IsCurrent()) SettleDebts(player.Landowner().DebtMoney());
    RemovePlayer(player);
    // Before the next turn is announced, which begins with a save.
    _bank->TakeHoldingsOf(player);
    // Passing true keeps the index where it is, except for the wrap at the end of the order.
    SetNextPlayerIndExecute(true, "");
    // The log tells of the loss under the turn that it began, and a game resumed from this turn's save tells it too.
    LogLine("PlayerHasLost", player.PainedName());
    Root().SaveLogOfTurn();
}

void PlayersManager::RemovePlayer(BoardPlayer& player) {
    // Only the pointer is erased, and AllPlayers still holds the player, so the caller can go on
    // using the reference.
    std::erase(_players, &player);
    --_numberOfPlayers;
}

void PlayersManager::EndGameIfDecided() {
    // Too few players end the game, and so does a roster of computer players alone: when the last
    // person loses to two bots, the bots do not play on.
    if (GOM().IsGameOver() || (_numberOfPlayers >= Constants::BoardMinPlayersCount && !OnlyBotsPlay())) return;
    Messenger::Notify(EMessage::GameOver);
    GOM().SetGameOver();
}

void PlayersManager::ShowWinner() const {
    // The winner must still be in the roster, or the lookup raises an error.
    const BoardPlayer& winner = GetWinnerPlayer();
    const SceneObject copy = App().Scenes().Instantiate("WinnerCopy");
    copy.Set("name", winner.GameObject().Get<std::string>("name"));
    copy.Set("color", winner.GetColor());
    copy.GetTransform().SetPosition(_winPos);
}

} // namespace vc
