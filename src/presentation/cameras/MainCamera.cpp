/*
 * Flies the camera between the dice, the token's square and the top views in answer to game
 * messages. Every flight goes through MoveOnTransform, which replaces the one before it. _state
 * tells what the current flight is for and falls back to None on arrival, while _lastState keeps
 * the purpose before that. A roll waits for the arrival at the dice, so requests that can come at
 * any time go through AskForTopView, which gives way to that flight.
 */
#include "presentation/cameras/MainCamera.h"

#include "core/roots/RootGame.h"
#include "players/BoardPlayer.h"
#include "players/PlayersManager.h"
#include "presentation/cameras/CamerasManager.h"
#include "presentation/tokens/TokenMoveManager.h"
#include "rules/board/Land.h"

namespace vc {

using Tweens::Ease;

void MainCamera::Awake() {
    const SceneObject& board = Root().GameObject();
    const SceneObject topViews = FindInTree(board, "CameraTop");
    for (int side = 0; side < Constants::CameraTopPositionsNumber; ++side)
        _topPosTransforms[side] = FindInTree<Transform>(topViews, "Pos" + std::to_string(side));
    _dicePosTransform = FindInTree<Transform>(board, "CameraDicePos");
    _multiplayerStartTransform = FindInTree<Transform>(board, "CameraMultiplayerStartPos");
}

void MainCamera::Start() {
    BoardGlobalCamera::Start();
    // This flight lasts only until the players are ready, when the routine below sends the camera
    // to the current player's side.
    if (IsMultiplayer()) MoveOnTransform(_multiplayerStartTransform, Constants::CameraMoveUsualTime, Ease::InOutCubic);
    StartRoutine(MoveOnTopWhenReady());
}

void MainCamera::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::NextCurrentPlayerSetted:
    case EMessage::PlayerTeleportStarted:
    case EMessage::PlayerInJailRollCompleted: return MoveOnTop();
    case EMessage::PlayerLost: return AskForTopView(CurPlayer().TokenSide());
    case EMessage::BeforeRollDice: return MoveOnDice();
    case EMessage::PlayerMoveStarted: return MoveFromDice(*e.Data1.As<Land*>());
    case EMessage::PlayerStepStarted: return MoveOnLand(*e.Data0.As<Land*>());
    case EMessage::PlayerMoveCompleted: return OnPlayerMoveCompleted(*e.Data0.As<Land*>());
    case EMessage::PlayerTeleportMoveSideChanged: return MoveOnTopView(e.Data0.As<int>());
    default: return;
    }
}

void MainCamera::HandleOnInteraction(const InteractionEventArgs& e) {
    if (e.Interaction == EInteraction::CameraMoveRightBtnPressed) MoveCameraToNextTopPos(-1);
    if (e.Interaction == EInteraction::CameraMoveLeftBtnPressed) MoveCameraToNextTopPos(+1);
}

void MainCamera::MoveCameraOnPlayerSide(const SceneObject& panel) {
    AskForTopView(PM().GetPlayer(PlayersManager::GetIdFromColorTypeStr(panel.Name())).TokenSide());
}

float MainCamera::MoveToLandTime() {
    return MM().StepMoveTime() * Constants::CameraTokenMoveToLandTimeRatio;
}

Routine MainCamera::MoveOnTopWhenReady() {
    co_await WaitUntil([] { return PM().IsReady(); });
    AskForTopView(CurPlayer().TokenSide());
}

// Unlike AskForTopView, this also breaks off a flight to the dice.
void MainCamera::MoveOnTop() {
    SetState(EState::ToTop);
    MoveOnTopView(CurPlayer().TokenSide());
}

void MainCamera::MoveOnDice() {
    SetState(EState::ToDice);
    MoveOnTransform(_dicePosTransform, Constants::CameraMoveUsualTime, Ease::InOutCubic);
}

void MainCamera::MoveFromDice(const Land& land) {
    MoveOnTransform(land.CameraTransform(), MoveFromDiceTime(), Ease::InOutCubic);
}

void MainCamera::MoveOnLand(const Land& land) {
    MoveOnTransform(land.CameraTransform(), MoveToLandTime(), Ease::Linear);
}

// Presses during a flight to a top view are dropped, so they do not add up. If the camera rests at
// a top view, _state is None and _lastState is ToTop, and it goes one side on. From anywhere else
// the first press only returns to the current player's side.
void MainCamera::MoveCameraToNextTopPos(int direction) {
    if (CamM().IsPan() || _state == EState::ToTop || !PM().IsReady()) return;
    AskForTopView(_lastState == EState::ToTop ? _topInd + direction : CurPlayer().TokenSide());
}

void MainCamera::OnPlayerMoveCompleted(const Land& land) {
    MoveOnLand(land);
    // The second flight cancels the one just started, so a player about to go bankrupt is seen
    // from the top.
    if (CurPlayer().IsPreBankrupt()) MoveOnTop();
}

void MainCamera::AskForTopView(int side) {
    // Another flight would cancel this one, and the message that the camera has reached the dice
    // would never be sent.
    if (_state == EState::ToDice) return;
    SetState(EState::ToTop);
    MoveOnTopView(side);
}

void MainCamera::MoveOnTopView(int side) {
    constexpr int Count = Constants::CameraTopPositionsNumber;
    // Wraps in both directions, as % keeps the sign in C++. With 4 positions, side -1 gives (-1 +
    // 4) % 4 = 3 and side 4 gives 0.
    _topInd = (side % Count + Count) % Count;
    MoveOnTransform(_topPosTransforms[_topInd], Constants::CameraMoveUsualTime, Ease::InOutCubic);
}

void MainCamera::MoveOnTransform(const Transform& point, float seconds, Ease ease) {
    // The ease is a default for tweens, so it must be set before the two below are made.
    Tweens::SetDefaultEase(ease);
    // The end of a flight that has been given up must not pass for the arrival at the dice.
    _flight.Cancel();
    _turn.Cancel();
    _turn = Tweens::Rotate(*this, GetTransform(), point.Rotation(), seconds);
    _flight = Tweens::Move(*this, GetTransform(), point.Position(), seconds, [this] { OnMovementCompleted(); });
}

void MainCamera::OnMovementCompleted() {
    // Read before SetState clears it. The message is sent only while this is the camera in use,
    // since the pan camera reports itself ready for a roll without moving.
    const bool atDice = _state == EState::ToDice;
    SetState(EState::None);
    if (atDice && CamM().IsMain()) Messenger::Notify(EMessage::CameraToDiceMovementCompleted);
}

void MainCamera::SetState(EState state) {
    // A repeated state changes nothing, so _lastState holds the last different one.
    if (state != _state) _lastState = std::exchange(_state, state);
}

} // namespace vc
