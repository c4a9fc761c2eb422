#pragma once

#include "core/BoardBehaviour.h"

#include <optional>

namespace vc {

/// A shot of the land camera. Below these, the number of an ownable square is the close-up of its building.
enum class ELandCameraState { Win = 40, Prison, CardBonus, CardPenalty, CardAdvanceTo, CardGoToJail };

/// The camera for close-ups: of a building, the jail, the character who presents a card, and the winner. It picks the
/// shot, which the scene composes, and covers the global camera for as long as it is on.
class LandCamera : public BoardBehaviour {
public:
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

    void Enable(ELandCameraState state);
    void Disable();
    bool IsShowing() const { return GameObject().ActiveSelf(); }
    ELandCameraState State() const { return _state; }

private:
    void LateUpdate() override;
    void Enable(const Land& land);
    void DisableOnMoversDevice();
    void RestoreState();
    void FollowMainCamera(bool follow);
    void TellTokens(bool closeUp) const;

    void OnTurnTypeChanged(const GameEventArgs& e);
    void OnTradeResourcesReceived();
    void OnTurnInterrupted();
    void OnLandReached();
    void OnCardOpened(const GameEventArgs& e);
    void OnPlayerLost(int playerId, bool byDisconnection);

    ELandCameraState _state = ELandCameraState::Win;
    /// The shot that the current one interrupted, if any.
    std::optional<ELandCameraState> _prevState;
    float _secondsIntoShot = 0;
    bool _cameraBlocked = false;
};

} // namespace vc
