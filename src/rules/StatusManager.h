#pragma once

#include "core/network/BoardPunBehaviour.h"

namespace vc {

class Card;

/// The move timer of an online game. The master counts it down and declares the time over; the mover's client rolls
/// for a player who is about to run out. On one device it never runs.
class StatusManager : public BoardPunBehaviour {
public:
    void Awake() override;
    void Update() override;
    void HandleOnAction(const GameEventArgs& e) override;

    /// Seconds left.
    float Timer() const { return _timer; }
    bool TimerEnabled() const { return _timerEnabled; }
    static constexpr float PlayerMoveTime() { return Constants::PlayerMoveTime; }

    /// The card is about to be run. The clock goes on unless it leads to another landing.
    void CardReachHandle(const Card& card);

private:
    void SetTimer(float value);
    void EnableTimer() { _timerEnabled = IsMultiplayer(); }
    void PauseTimer() { _timerEnabled = false; }
    void ResetTimer();
    void RestartTimer();
    void LandReachHandle();
    bool CanAutoRoll() const;
    void SendPlayerMoveTimeOverMsgExecute();

    float _timer = Constants::PlayerMoveTime;
    bool _timerEnabled = false;
    int _timerCountdownValue = 0;
    bool _autoRollAsked = false;
    bool _timeOverAsked = false;
};

} // namespace vc
