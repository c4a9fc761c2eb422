/*
 * Runs an auction as a chain of phases. A message that an auction starts, or that a player bets or
 * passes, works out the next step, sets the phase that waits for it and makes a Request. The
 * requested method moves the phase on and notifies the other components, among them each
 * PlayerAuctionManager, whose bets and passes come back as messages. This goes round until a
 * winner is found or everyone has passed, and a delayed call then closes the auction.
 */
#include "players/auction/AuctionManager.h"

#include "core/localization/Localization.h"
#include "core/roots/RootGame.h"
#include "core/utils/Utils.h"
#include "core/windows/WindowsManager.h"
#include "players/BoardPlayer.h"
#include "players/PlayersManager.h"
#include "players/auction/PlayerAuctionManager.h"
#include "rules/board/LandsManager.h"

namespace vc {

void AuctionManager::Awake() {
    Root().auctionManager = this;
    // Each announcement is tied to the phase in which its step was prepared, so it cannot take
    // effect at another point of the auction.
    const auto in = [this](EPhase phase) { return [this, phase] { return _phase == phase; }; };
    AddTwin("SendBetPlayerSettedMsg", &AuctionManager::SendBetPlayerSettedMsg, From::Mover)
        .When(in(EPhase::BidderChosen));
    AddTwin("SendPlayerWonAuctionMsgRpc", &AuctionManager::SendPlayerWonAuctionMsgRpc, From::Mover)
        .When(in(EPhase::WinnerChosen));
    AddTwin("SendNoWinnerMsg", &AuctionManager::SendNoWinnerMsg, From::Mover).When(in(EPhase::AllPassed));
    AddTwin("SendAuctionFinishedMsg", &AuctionManager::SendAuctionFinishedMsg, From::Mover).When(in(EPhase::Closing));
    Observe("AuctionTimer", [this](Stream& stream) { stream.Sync(_timer); });
}

void AuctionManager::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::BeforeAuctionStarts: return Begin(e.Data1.As<int>());
    case EMessage::BeforePlayerBet: return OnBet(e.Data0.As<int>(), e.Data1.As<int>());
    case EMessage::BeforePlayerPass: return OnPass();
    // A player who leaves ends the turn, and with it the auction: the square stays with the bank.
    case EMessage::NextCurrentPlayerSetted: return Stop();
    default: return;
    }
}

bool AuctionManager::Awaits(const BoardPlayer& player) const {
    return GetBetPlayer() == &player;
}

BoardPlayer* AuctionManager::GetBetPlayer() const {
    return _phase == EPhase::Bidding ? PM().FindPlayer(_bidders[_ind]) : nullptr;
}

// The master passes for an idle bidder, whose own device may be asleep.
void AuctionManager::Update() {
    if (!TimerEnabled() || !IsMasterClient()) return;
    _timer -= App().Time().Delta();
    // The timer stays below zero in the frames that follow, so the flag keeps the pass from being
    // requested again. It is cleared when the next bidder's turn begins.
    if (_timer < 0 && !std::exchange(_timeOutRequested, true)) GetBetPlayer()->Auctioneer().Pass();
}

void AuctionManager::Begin(int landId) {
    _land = &LM().GetLand(landId);
    _highBetValue = _highBetPlayerId = NoBet;
    _bidders.clear();
    for (const BoardPlayer* player : PM().Players()) _bidders.push_back(player->ID());
    // The bidders were just copied from the roster in the same order, so the current player's
    // index fits both lists.
    BeginTurnAt(PM().PlayerInd());
}

void AuctionManager::OnBet(int playerId, int value) {
    _highBetValue = value;
    _highBetPlayerId = playerId;
    // The others have all passed, so nobody is left to outbid this one.
    if (_bidders.size() == 1) return EndWithWinner();
    BeginTurnAt(_ind + 1);
}

void AuctionManager::OnPass() {
    // The next bidder slides into the freed place, so the index stays. If 7 passes out of 4, 7, 9,
    // index 1 now means 9; if 9 passes, index 2 wraps to 0 in BeginTurnAt.
    _bidders.erase(_bidders.begin() + _ind);
    // A last bidder wins at once only if there is a bet, which is then their own. Without one they
    // still get a turn to bet or pass.
    if (_bidders.size() == 1 && _highBetValue != NoBet) return EndWithWinner();
    if (!_bidders.empty()) return BeginTurnAt(_ind);
    _phase = EPhase::AllPassed;
    Request(&AuctionManager::SendNoWinnerMsg);
}

void AuctionManager::BeginTurnAt(std::size_t index) {
    _ind = index % _bidders.size();
    // The phase is set before the request, because the announcement's condition looks for it.
    _phase = EPhase::BidderChosen;
    Request(&AuctionManager::SendBetPlayerSettedMsg);
}

void AuctionManager::EndWithWinner() {
    _phase = EPhase::WinnerChosen;
    Request(&AuctionManager::SendPlayerWonAuctionMsgRpc);
}

void AuctionManager::CloseAfterDelay() {
    _phase = EPhase::Closing;
    // Until the delay is over the auction still counts as running, so no other can start. Stop
    // cancels the call if the turn changes first.
    Invoke(Constants::AuctionClosePopupDelay, [this] { Request(&AuctionManager::SendAuctionFinishedMsg); });
}

void AuctionManager::Stop() {
    // The current player changes after ordinary turns too, when there is no auction to stop.
    if (!IsRunning()) return;
    _phase = EPhase::Idle;
    CancelInvokes();
    if (UI::IsAuctionWnd()) WM().GoBack();
}

void AuctionManager::SendBetPlayerSettedMsg() {
    _phase = EPhase::Bidding;
    _timer = Constants::AuctionTimerStartValue;
    _timeOutRequested = false;
    Messenger::Notify(EMessage::AuctionBetPlayerSetted, _bidders[_ind], _highBetValue);
}

void AuctionManager::SendPlayerWonAuctionMsgRpc() {
    SetLogInfo(Localization::GetFormattedText("PlayerHasWonAuctionAndBoughtProperty",
                                              PM().GetPlayer(_highBetPlayerId).PainedName(), _land->PainedName(),
                                              Utils::GetFormatedPrice(_highBetValue)));
    CloseAfterDelay();
    Messenger::Notify(EMessage::PlayerWonAuction, _highBetPlayerId, _land, _highBetValue);
}

void AuctionManager::SendNoWinnerMsg() {
    SetLogInfo(Localization::GetText("NoOneWonAuction"));
    CloseAfterDelay();
    Messenger::Notify(EMessage::AuctionFinishedWithoutWinner);
}

void AuctionManager::SendAuctionFinishedMsg() {
    // Stopping first lets the handlers of AuctionFinished find no auction running; the land is
    // still set for them.
    Stop();
    Messenger::Notify(EMessage::AuctionFinished, _land);
}

} // namespace vc
