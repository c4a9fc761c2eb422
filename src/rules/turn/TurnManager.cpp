/*
 * Turns bus messages into the pair of state and type that decides what the turn window offers. A
 * roll sets the flags for doubles and used-up rolls, and posts a move, a jail result or the third
 * double; once the move is over, `OnTurnResults` reads those flags to choose between another roll
 * and the end of the turn. `SetTurn` puts a player in debt into `Bankrupt` on top of that choice,
 * and `OnAvoidedBankruptcy` returns to it.
 */
#include "rules/turn/TurnManager.h"

#include "core/roots/RootGame.h"
#include "core/utils/Utils.h"
#include "core/windows/UI.h"
#include "players/PlayersManager.h"
#include "rules/LogLine.h"
#include "rules/board/LandsManager.h"
#include "rules/results/GameOverManager.h"
#include "rules/save/BoardData.h"

namespace vc {

using EOutOfJailType = PlayerInJailManager::EOutOfJailType;

void TurnManager::Awake() {
    Root().turnManager = this;
    SubscribeToEvents();
}

void TurnManager::Start() {
    if (ResumeGame()) LoadTurn();
    StartRoutine(StartWhenReady());
}

// Only the fields are set here; `OnGameStarted` announces them once the players are ready.
void TurnManager::LoadTurn() {
    const BoardData::TurnData& turn = SaveData().turnData;
    _state = turn.state;
    _type = turn.type;
    _isDoubledRoll = turn.isDoubledRoll;
    _doubledRollCount = turn.doubledRollCount;
    _wasRoll = turn.wasRoll;
}

Routine TurnManager::StartWhenReady() {
    // The players who are made in this frame are on the bus by the next.
    co_await NextFrame();
    co_await WaitUntil([] { return PM().IsReady(); });
    GOM().CreateResults();
    Messenger::Notify(EMessage::BoardGameStarted);
}

void TurnManager::HandleOnAction(const GameEventArgs& e) {
    TrackMove(e.Message);
    switch (e.Message) {
    case EMessage::BoardGameStarted: return OnGameStarted();
    case EMessage::NextCurrentPlayerSetted: return OnNextPlayer();
    case EMessage::DiceRollCompleted: return OnDiceRolled(e.Data0.As<int>(), e.Data1.As<bool>());
    case EMessage::PlayerMoveCompleted: return Messenger::Notify(EMessage::TurnResultsHandle);
    case EMessage::TurnResultsHandle:
    case EMessage::AuctionFinished: return OnTurnResults();
    case EMessage::TurnTypeChanged: return ScheduleEndInJail();
    case EMessage::PlayerInJailRolledDouble:
    case EMessage::PlayerInJailFreeByTerm: return SetType(EType::Turn);
    case EMessage::PlayerInJailRollCompleted: return SetTurn(EState::End, EType::InJail);
    case EMessage::PlayerGetOutOfJail: return OnLeftJail(e);
    case EMessage::PlayerPreBankrupt: return OnPreBankrupt(e.Data0.As<int>());
    case EMessage::PlayerAvoidBankruptcy: return OnAvoidedBankruptcy(e.Data0.As<int>());
    case EMessage::PlayerMoveTimeOver:
    case EMessage::BeforeTurnEnd: _doubledRollCount = 0; return;
    default: return;
    }
}

void TurnManager::TrackMove(EMessage message) {
    switch (message) {
    case EMessage::BeforeRollDice:
    case EMessage::PlayerMoveStarted: _isMoveUnderWay = true; return;
    // A card square still has its card to run, and from the police square the token goes on to
    // jail, so neither ends the move.
    case EMessage::LandReached: _isMoveUnderWay = CurLand().IsCard() || CurLand().IsPolice(); return;
    case EMessage::CardBonusExecuted:
    case EMessage::CardPenaltyExecuted:
    case EMessage::PlayerInJailRollCompleted:
    case EMessage::NextCurrentPlayerSetted: _isMoveUnderWay = false; return;
    default: return;
    }
}

bool TurnManager::CanRoll() const {
    return UI::IsTurnWnd() && _state == EState::Roll;
}

bool TurnManager::CanOver() const {
    return UI::IsTurnWnd() && _state == EState::End;
}

bool TurnManager::CanBankrupt() const {
    return UI::IsTurnWnd() && _state == EState::Bankrupt;
}

bool TurnManager::CantOpenInJail() const {
    return CurPlayer().StayInJail() && _state == EState::End;
}

void TurnManager::SetState(EState state) {
    _lastState = std::exchange(_state, state);
    Messenger::Notify(EMessage::TurnStateChanged, _state);
}

void TurnManager::SetType(EType type) {
    _type = type;
    Messenger::Notify(EMessage::TurnTypeChanged, _type, _state);
}

// A player below zero must raise the money first; `state` is then the one to come back to.
void TurnManager::SetTurn(EState state, EType type) {
    SetState(state);
    SetType(type);
    if (CurPlayer().IsPreBankrupt()) SetState(EState::Bankrupt);
}

void TurnManager::OnGameStarted() {
    _isGameStarted = true;
    // Announces the default or loaded turn, then has `OnTurnResults` work it out afresh: outside
    // jail, a saved game with a used-up roll and no double comes back to `End`.
    SetState(_state);
    SetType(_type);
    Messenger::Notify(EMessage::TurnResultsHandle);
}

// A loss passes the turn without `BeforeTurnEnd`, so nothing of the last turn may be left standing here.
void TurnManager::OnNextPlayer() {
    // A pending automatic end belongs to the player before and must not fire in this turn.
    _automaticEnd.Cancel();
    _wasRoll = _isDoubledRoll = false;
    _doubledRollCount = 0;
    SetTurn(EState::Roll, CurPlayer().StayInJail() ? EType::InJail : EType::Turn);
}

void TurnManager::OnTurnResults() {
    // From the police square the token flies on to jail, and the results are drawn there.
    if (CurLand().IsPolice()) return;
    if (CurPlayer().StayInJail()) return SetTurn(EState::End, EType::InJail);
    // A plain 7 leaves `_wasRoll` true and no double, which gives `End`; a double rolled outside
    // jail leaves `_wasRoll` false, which gives `Roll`.
    SetTurn(_wasRoll && !_isDoubledRoll ? EState::End : EState::Roll, EType::Turn);
}

// A person whose turn ends in jail is shown no button to end it with.
void TurnManager::ScheduleEndInJail() {
    const auto isDue = [this] { return _state == EState::End && _type == EType::InJail && !CurPlayer().IsBot(); };
    // `TurnTypeChanged` can come more than once for one ending, so a running task is left alone.
    // The task asks `isDue` again when it fires, since the player may have fallen into `Bankrupt`
    // during the pause.
    if (!isDue() || _automaticEnd.IsRunning()) return;
    _automaticEnd = Invoke(Constants::BotBeforeInJailTurnOverPause, [isDue] {
        if (isDue()) CurPlayer().SendBeforeTurnOverMsg();
    });
}

void TurnManager::OnDiceRolled(int sum, bool isDouble) {
    BoardPlayer& player = CurPlayer();
    player.SetRollValue(sum);
    _isDoubledRoll = isDouble;
    _wasRoll = player.StayInJail() || !isDouble;
    LM().UpdateUtilityRent();
    // The count rises only on a double, as `&&` stops short otherwise. Reaching the limit returns
    // before a move is posted: with a limit of 3, the first two doubles bring the count to 1 and 2
    // and play on, and the next does not.
    if (isDouble && ++_doubledRollCount >= Constants::DiceMaxDoubledValue) return OnThirdDouble();

    LogLine("PlayerHasRolled", player.PainedName(), sum);
    if (!player.InJail()) return Messenger::Notify(EMessage::BeforePlayerMoveByDiceResults, sum, player.ID());
    if (!isDouble) return InJailAttemptHandle(sum);
    Messenger::Notify(EMessage::PlayerInJailRolledDouble, sum);
    LogLine("PlayerHasRolledDoubleAndGetFreedFromJail", player.PainedName());
}

void TurnManager::OnThirdDouble() {
    Messenger::Notify(EMessage::DiceMaxDoubleValueReached);
    _doubledRollCount = 0;
    LogLine("PlayerHasRolledThreeDoublesInRowAndGoesToJail", CurPlayer().PainedName());
}

void TurnManager::InJailAttemptHandle(int result) {
    BoardPlayer& player = CurPlayer();
    // `PlayerInJailRollCompleted` leads to `End`, so a roll and a time-out in one turn do not use
    // up two attempts.
    if (_state == EState::End || !player.InJail()) return;

    // The limit itself is still a failed attempt. If it were 3, the third failure would keep the
    // player in jail with a log line, and the fourth would free them and pass on `result`.
    const int attempts = player.Jailer().InJailThrowAttempt() + 1;
    player.Jailer().SetInJailThrowAttempt(attempts);
    if (attempts > Constants::PlayerInJailThrowMax) {
        Messenger::Notify(EMessage::PlayerInJailFreeByTerm, result);
        return LogLine("PlayerGotFreedFromJail", player.PainedName());
    }
    if (attempts == Constants::PlayerInJailThrowMax) LogLine("PlayerWillBeFreedFromJailNextTurn", player.PainedName());
    _isDoubledRoll = false;
    _doubledRollCount = 0;
    Messenger::Notify(EMessage::PlayerInJailRollCompleted);
}

void TurnManager::OnLeftJail(const GameEventArgs& e) {
    const auto how = e.Data0.As<EOutOfJailType>();
    const std::string name = CurPlayer().PainedName();
    if (how == EOutOfJailType::ByCard) LogLine("PlayerHasUsedGetOutOfJailCard", name);
    if (how == EOutOfJailType::ByMoney)
        LogLine("PlayerHasPayedAndEscapesJail", name, Utils::GetFormatedPrice(Constants::JailFreePayValue));
    SetTurn(EState::Roll, EType::Turn);
}

void TurnManager::OnPreBankrupt(int playerId) {
    // A second `SetState(Bankrupt)` would store `Bankrupt` in `_lastState` as well, and the state
    // to return to would be lost.
    if (playerId == CurPlayer().ID() && _state != EState::Bankrupt) SetState(EState::Bankrupt);
}

void TurnManager::OnAvoidedBankruptcy(int playerId) {
    if (playerId != CurPlayer().ID() || _state != EState::Bankrupt) return;
    SetState(_lastState);
    // `SetState` posts no `TurnTypeChanged`, the message that otherwise schedules the automatic
    // end, so it is asked for directly here.
    ScheduleEndInJail();
}

void TurnManager::CheckDoubleRollLogMsg() const {
    const BoardPlayer& player = CurPlayer();
    if (_isDoubledRoll && !player.StayInJail())
        LogLine("PlayerHasRolledDoubleAndRollsDiceOneMoreTime", player.PainedName(), player.RollValue());
}

} // namespace vc
