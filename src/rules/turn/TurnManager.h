#pragma once

#include "core/BoardBehaviour.h"

namespace vc {

/// Keeps what the current player may do now, counts doubles and jail attempts, and starts the game. It moves
/// neither money nor tokens: it posts the messages on which the others act. It is the first on the bus.
class TurnManager final : public BoardBehaviour {
public:
    enum class EState { Roll, End, Bankrupt };
    enum class EType { Turn, InJail };

    void Awake() override;
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;

    /// From `BoardGameStarted` on.
    bool IsGameStarted() const { return _isGameStarted; }
    EState State() const { return _state; }
    EType Type() const { return _type; }
    bool IsDoubledRoll() const { return _isDoubledRoll; }
    void SetDoubledRoll(bool doubled) { _isDoubledRoll = doubled; }
    int DoubledRollCount() const { return _doubledRollCount; }
    /// The roll of this turn is used up. A double gives it back.
    bool WasRoll() const { return _wasRoll; }
    void SetWasRoll(bool wasRoll) { _wasRoll = wasRoll; }
    /// From the roll until the token has arrived for good and its card, if any, has been run.
    bool IsMoveUnderWay() const { return _isMoveUnderWay; }

    // For the turn window: false unless it is on top.
    bool CanRoll() const;
    bool CanOver() const;
    bool CanBankrupt() const;
    bool CantOpenInJail() const;

    /// A failed roll in jail; `result` is 0 for a time-out.
    void InJailAttemptHandle(int result);
    /// Tells the log that the player rolls again, if that is so.
    void CheckDoubleRollLogMsg() const;

private:
    void LoadTurn();
    Routine StartWhenReady();
    void TrackMove(EMessage message);
    void SetState(EState state);
    void SetType(EType type);
    void SetTurn(EState state, EType type);

    void OnGameStarted();
    void OnNextPlayer();
    void OnTurnResults();
    void ScheduleEndInJail();
    void OnDiceRolled(int sum, bool isDouble);
    void OnThirdDouble();
    void OnLeftJail(const GameEventArgs& e);
    void OnPreBankrupt(int playerId);
    void OnAvoidedBankruptcy(int playerId);

    EState _state = EState::Roll, _lastState = EState::Roll;
    EType _type = EType::Turn;
    int _doubledRollCount = 0;
    bool _isDoubledRoll = false, _wasRoll = false, _isGameStarted = false, _isMoveUnderWay = false;
    TaskHandle _automaticEnd;
};

} // namespace vc
