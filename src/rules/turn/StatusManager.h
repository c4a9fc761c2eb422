#pragma once

#include "core/network/BoardPunBehaviour.h"

namespace vc {

/// The move timer of an online game. Every client starts and stops it alike, so any can take over as master; the
/// master counts it down and declares the time over, and the mover's client rolls for a player who is about to run
/// out. On one device it never runs.
class StatusManager final : public BoardPunBehaviour {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void HandleOnAction(const GameEventArgs& e) override;

    /// Seconds left.
    float Timer() const { return _timer; }
    bool TimerEnabled() const { return _timerEnabled; }
    static constexpr float PlayerMoveTime() { return Constants::PlayerMoveTime; }

private:
    static constexpr int FirstCountdownTick = 5;

    void OnMasterChanged() override { _timeOverAsked = false; }
    void SyncTimer(Stream& stream);
    void CountDown();
    void EnableTimer();
    void PauseTimer() { _timerEnabled = false; }
    void ResetTimer();
    void RestartTimer();
    void LandReachHandle();
    bool CanAutoRoll() const;
    void SendPlayerMoveTimeOverMsgExecute();

    float _timer = Constants::PlayerMoveTime;
    bool _timerEnabled = false;
    int _timerCountdownValue = FirstCountdownTick;
    int _resets = 0;
    bool _autoRollAsked = false, _timeOverAsked = false;
    Subscription _onCardReached;
};

} // namespace vc
