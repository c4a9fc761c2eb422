#pragma once

#include "engine/time/Tween.h"
#include "presentation/cameras/BoardGlobalCamera.h"

#include <array>

namespace vc {

/// The camera that the game drives: to the dice for a roll, after the token square by square, and otherwise to a top
/// view from one of the board's sides.
class MainCamera : public BoardGlobalCamera {
public:
    enum class EState { None, ToDice, ToTop };

    void Awake() override;
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

    EState State() const { return _state; }
    int TopInd() const { return _topInd; }

    /// Shows the side on which a player stands. `panel` is named after the player's colour.
    void MoveCameraOnPlayerSide(const SceneObject& panel);

    /// As long as one hop of the token.
    static float MoveToLandTime();
    static float MoveFromDiceTime() { return MoveToLandTime() * Constants::CameraMoveFromDiceTimeRatio; }

private:
    Routine MoveOnTopWhenReady();
    void MoveOnTop();
    void MoveOnDice();
    void MoveFromDice(const Land& land);
    void MoveOnLand(const Land& land);
    void MoveCameraToNextTopPos(int direction);
    void OnPlayerMoveCompleted(const Land& land);
    /// Unless the dice are waiting for the camera.
    void AskForTopView(int side);
    void MoveOnTopView(int side);
    void MoveOnTransform(const Transform& point, float seconds, Tweens::Ease ease);
    void OnMovementCompleted();
    void SetState(EState state);

    EState _state = EState::None, _lastState = EState::None;
    std::array<Transform, Constants::CameraTopPositionsNumber> _topPosTransforms;
    int _topInd = 0;
    Transform _dicePosTransform, _multiplayerStartTransform;
    TaskHandle _flight, _turn;
};

} // namespace vc
