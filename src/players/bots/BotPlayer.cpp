/*
 * Runs the computer player's turn as a chain of coroutines started by game messages. A new turn
 * starts the decisions before the roll; a completed move or an executed card starts those after
 * it, which end in FinishMove. Drive keeps a single routine alive in _routine, so a new phase
 * replaces the old one. Each phase waits for outstanding requests before it judges money or
 * ownership.
 */
#include "players/bots/BotPlayer.h"

#include "core/network/Network.h"
#include "players/bots/BotAuctionManager.h"
#include "players/bots/BotInJailManager.h"
#include "players/bots/BotLandsManager.h"
#include "players/bots/BotTradeManager.h"
#include "rules/board/Land.h"
#include "rules/turn/TurnManager.h"

namespace vc {

using EReason = BotLandsManager::EMortgageReason;

void BotPlayer::HandleOnAction(const GameEventArgs& e) {
    BoardPlayer::HandleOnAction(e);
    switch (e.Message) {
    case EMessage::BoardGameStarted:
    case EMessage::NextCurrentPlayerSetted: return MakeMove();
    case EMessage::PlayerMoveCompleted: return OnPlayerMoveCompleted(*e.Data0.As<Land*>());
    case EMessage::CardBonusExecuted:
    // A card square starts nothing when the move completes; its decisions begin here, once the
    // card has taken effect.
    case EMessage::CardPenaltyExecuted: return Drive(MakeAfterTurnDecisions());
    case EMessage::BeforeRollDice:
    case EMessage::GameOver: return _routine.Cancel();
    default: return;
    }
}

// The unchecked casts in these four accessors rely on CreateManagers having added the bot
// variants. An override that adds other types would break them.
BotLandsManager& BotPlayer::Landowner() const {
    return static_cast<BotLandsManager&>(BoardPlayer::Landowner());
}

BotAuctionManager& BotPlayer::Auctioneer() const {
    return static_cast<BotAuctionManager&>(BoardPlayer::Auctioneer());
}

BotTradeManager& BotPlayer::Trader() const {
    return static_cast<BotTradeManager&>(BoardPlayer::Trader());
}

BotInJailManager& BotPlayer::Jailer() const {
    return static_cast<BotInJailManager&>(BoardPlayer::Jailer());
}

Routine BotPlayer::DecisionPause(float time) {
    co_await WaitForSeconds(time);
}

// Waits on the shared network call state, not on one particular request, so it also covers several
// requests sent in a row.
Routine BotPlayer::RequestsAnswered() {
    co_await WaitUntil([] { return Network::Instance().calls.IsSettled(); });
}

void BotPlayer::CreateManagers() {
    _landowner = AddManager<BotLandsManager>(*this);
    _auctioneer = AddManager<BotAuctionManager>(*this);
    _trader = AddManager<BotTradeManager>(*this);
    _jailer = AddManager<BotInJailManager>(*this);
}

void BotPlayer::MakeMove() {
    Drive(MakeBeforeTurnDecisions());
}

void BotPlayer::EndMove() {
    Drive(FinishMove());
}

void BotPlayer::OnPlayerMoveCompleted(const Land& land) {
    // There the turn goes on with the card's outcome, or with the arrival in jail.
    if (!land.IsCard() && !land.IsPolice()) Drive(MakeAfterTurnDecisions());
}

// The old routine is cancelled even when no new one may start, so a bot that is inactive or not
// current is left without a running routine.
void BotPlayer::Drive(Routine routine) {
    _routine.Cancel();
    if (GameObject().ActiveSelf() && IsCurrent()) _routine = StartRoutine(std::move(routine));
}

Routine BotPlayer::MakeBeforeTurnDecisions() {
    // The turn is still being announced, and may yet turn out to end the game.
    co_await NextFrame();
    // In jail there is nothing to save up for, but a debt is due there too.
    co_await Landowner().MakeMortgageDecision(StayInJail() ? EReason::PreBunkrupt : EReason::NotEnoughMoney);
    // Mortgaging may have failed to cover the debt, so this is asked only after it has finished.
    if (IsPreBankrupt()) {
        SendBunkruptMsg();
    } else if (StayInJail()) {
        co_await Jailer().MakeDesisionWithDelay();
    } else {
        co_await WaitForSeconds(BeforeRollDicePause());
        SendBeforeRollDiceMsg();
    }
}

Routine BotPlayer::MakeAfterTurnDecisions() {
    co_await DecisionPause(Constants::BotBeforeMakeDecisionPause);
    co_await RequestsAnswered();
    // Buying comes first and is not subject to CanMakeAfterTurnDecision. Upgrades then have first
    // call on the money, before trades and redemptions.
    co_await Landowner().MakeBuyDecision();
    if (CanMakeAfterTurnDecision()) co_await Landowner().MakeUpgradeDecision();
    if (CanMakeAfterTurnDecision()) co_await Trader().MakeTradeDecision();
    if (CanMakeAfterTurnDecision()) co_await Landowner().MakeUnMortgageDecision();
    co_await FinishMove();
}

// Also runs on its own through EndMove, for instance after a roll in jail, and so waits for open
// requests itself. Debt is settled before the double is looked at: a bankrupt player gets no
// further roll.
Routine BotPlayer::FinishMove() {
    co_await NextFrame();
    co_await RequestsAnswered();
    co_await Landowner().MakeMortgageDecision(EReason::PreBunkrupt);
    if (IsPreBankrupt())
        SendBunkruptMsg();
    else if (Turn().IsDoubledRoll())
        SendBeforeRollDiceMsg();
    else
        SendBeforeTurnOverMsg();
}

} // namespace vc
