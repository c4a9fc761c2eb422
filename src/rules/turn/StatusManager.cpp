/*
 * Bus messages switch the timer on, off or back to full, and `Update` acts on it each frame. While
 * it is on, the master counts down and, at zero, requests the time-over call, whose handler stops
 * and refills the timer before it announces the end. The mover's own client watches the same value
 * and rolls once it gets low.
 */
#include "rules/turn/StatusManager.h"

#include "core/roots/RootGame.h"
#include "players/PlayersManager.h"
#include "rules/board/Land.h"
#include "rules/cards/CardsManager.h"
#include "rules/results/GameOverManager.h"
#include "rules/turn/TurnManager.h"

namespace vc {

void StatusManager::Awake() {
    Root().statusManager = this;
    AddTwin("SendPlayerMoveTimeOverMsgExecute", &StatusManager::SendPlayerMoveTimeOverMsgExecute, From::Master)
        .When([this] { return _timerEnabled; });
    Observe("MoveTimer", [this](Stream& stream) { SyncTimer(stream); });
}

void StatusManager::Start() {
    BoardPunBehaviour::Start();
    _onCardReached = CardM().OnCardReached.Subscribe([this](const Card& card) {
        if (!card.IsAdvanceTo() && !card.IsGoToJail()) EnableTimer();
    });
}

// A reading from before the latest reset would show a fresh minute as nearly over, and roll for the player.
void StatusManager::SyncTimer(Stream& stream) {
    auto [timer, resets] = std::pair(_timer, _resets);
    stream.Sync(timer, resets);
    if (resets == _resets) _timer = timer;
}

void StatusManager::Update() {
    if (!_timerEnabled) return;
    if (IsMasterClient()) CountDown();
    // The exchange stands last, so the flag is set only when a roll is really due, and the frames
    // after it do not ask again.
    if (!IsLocalPlayerMove() || !CanAutoRoll() || std::exchange(_autoRollAsked, true)) return;
    Messenger::Notify(EMessage::BeforeAutorollExecute);
    CurPlayer().SendBeforeRollDiceMsg();
}

void StatusManager::CountDown() {
    _timer = std::max(0.0f, _timer - App().Time().Delta());
    // At most one tick a frame: at 5.0 the value drops to 4 and one message goes out, and the next
    // waits for 4.0.
    if (_timer <= _timerCountdownValue) {
        --_timerCountdownValue;
        Messenger::Notify(EMessage::TimerCountdownExecuted);
    }
    if (_timer <= Constants::PlayerBeforeTimeOverTime) Messenger::Notify(EMessage::PlayerBeforeTimeOver);
    // The clamp above makes the exact comparison with 0 reliable. The timer stays there until the
    // call comes back, so the flag keeps later frames from asking again.
    if (_timer == 0 && !std::exchange(_timeOverAsked, true)) Request(&StatusManager::SendPlayerMoveTimeOverMsgExecute);
}

bool StatusManager::CanAutoRoll() const {
    return !Turn().WasRoll() && _timer <= Constants::PlayerBeforeAutomoveTime && !CurPlayer().IsPreBankrupt();
}

void StatusManager::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::PlayersCountSetted:
    case EMessage::PlayerPreBankrupt: return RestartTimer();
    case EMessage::PlayerInJailRollCompleted:
    case EMessage::AuctionFinished: return EnableTimer();
    case EMessage::DiceRollCompleted:
        if (e.Data1.As<bool>()) ResetTimer();
        return;
    case EMessage::BeforeTurnEnd: return ResetTimer();
    case EMessage::LandReached: return LandReachHandle();
    case EMessage::GameOver:
    case EMessage::BeforeRollDice:
    case EMessage::BeforeAuctionStarts: return PauseTimer();
    case EMessage::NextCurrentPlayerSetted: _timerCountdownValue = FirstCountdownTick; return RestartTimer();
    default: return;
    }
}

void StatusManager::LandReachHandle() {
    if (!CurLand().IsCard() && CurLand().Type() != Land::EType::PoliceStation) EnableTimer();
}

void StatusManager::EnableTimer() {
    _timerEnabled = IsMultiplayer() && !GOM().IsGameOver();
    _autoRollAsked = _timeOverAsked = false;
}

// Clients count resets alike from the same messages; a refill made on one client only would make
// `SyncTimer` drop the readings between them.
void StatusManager::ResetTimer() {
    _timer = PlayerMoveTime();
    ++_resets;
}

void StatusManager::RestartTimer() {
    ResetTimer();
    EnableTimer();
}

void StatusManager::SendPlayerMoveTimeOverMsgExecute() {
    PauseTimer();
    ResetTimer();
    Messenger::Notify(EMessage::PlayerMoveTimeOver, PM().PlayerId());
}

} // namespace vc
