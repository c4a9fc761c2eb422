/*
 * Turns button presses and sideways swipes into requests to move the camera left or right, and
 * decides when the turning controls are visible. Their active flag is also the gate for swipes, so
 * hiding them switches off both ways of turning. Messages of the turn and changes of camera set
 * that flag; "free" tells the scene whether the pan camera is in use.
 */
#include "presentation/cameras/CameraMoverView.h"

#include "players/BoardPlayer.h"
#include "presentation/cameras/BoardGlobalCamera.h"
#include "presentation/cameras/CamerasManager.h"
#include "rules/turn/TurnManager.h"

namespace vc {
namespace {

/// As a share of the screen's width.
constexpr float MinSwipeLength = 0.1f;
/// The sine of the steepest angle that still counts as sideways.
constexpr float MaxSwipeSlope = 0.5f;

} // namespace

void CameraMoverView::Awake() {
    _turnControls = Find("TurnControls");
}

void CameraMoverView::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::BoardGameStarted:
    case EMessage::PlayerMoveCompleted:
    case EMessage::AuctionFinished: return ActivateControlsIfMain();
    case EMessage::BeforeRollDice: return _turnControls.SetActive(false);
    case EMessage::TurnStateChanged:
        if (e.Data0.As<TurnManager::EState>() == TurnManager::EState::End) return _turnControls.SetActive(false);
        return ActivateControlsIfMain();
    case EMessage::CameraStateChanged: return OnCameraStateChanged();
    default: return;
    }
}

void CameraMoverView::OnButtonClick(const Button& button) {
    const std::string name = button.Name();
    if (name == "BTN_CameraMoveLeft") Messenger::Notify(EInteraction::CameraMoveLeftBtnPressed);
    if (name == "BTN_CameraMoveRight") Messenger::Notify(EInteraction::CameraMoveRightBtnPressed);
    if (name == "BTN_SwitchCamera") CamM().SwitchCamera();
}

void CameraMoverView::Update() {
    const InputState& input = App().Input();
    if (!input.PointerUp() || !_turnControls.ActiveSelf() || !BoardGlobalCamera::IsBoardOnTop()) return;
    const Vector2 swipe = input.PointerPosition() - input.PressPosition();
    // On a screen 1000 pixels wide a swipe must cover more than 100 sideways; this also drops
    // plain taps before the slope is measured.
    if (std::abs(swipe.x) <= MinSwipeLength * App().ScreenSize().x) return;
    // A sine of 0.5 is 30 degrees from the horizontal.
    if (std::abs(swipe.Normalized().y) >= MaxSwipeSlope) return;
    // Dragging to the left asks for a move to the right, as if the finger pulled the board along.
    Messenger::Notify(swipe.x < 0 ? EInteraction::CameraMoveRightBtnPressed : EInteraction::CameraMoveLeftBtnPressed);
}

// In jail the controls stay hidden on the mover's device, while other devices may still turn the
// view.
void CameraMoverView::ActivateControlsIfMain() const {
    _turnControls.SetActive(CamM().IsMain() && !(CurPlayer().InJail() && IsMoversDevice()));
}

void CameraMoverView::OnCameraStateChanged() const {
    _turnControls.SetActive(CamM().IsMain());
    Host().Set("free", CamM().IsPan());
}

} // namespace vc
