#include "presentation/cameras/PanCamera.h"

#include "presentation/cameras/BoardTouchCamera.h"
#include "presentation/cameras/CamerasManager.h"
#include "presentation/cameras/MainCamera.h"

namespace vc {

void PanCamera::Awake() {
    // It wakes when it is first switched on: last on the bus, and so after the dice, but in time for any roll.
    SubscribeToEvents();
    _touchCamera = GameObject().GetComponent<BoardTouchCamera>();
}

void PanCamera::OnEnable() {
    _touchCamera->TakeOverFrom(Camera(CamM().mainCamera->GameObject()));
    _touchCamera->SetResponsive(IsBoardOnTop());
}

void PanCamera::HandleOnAction(const GameEventArgs& e) {
    if (!CamM().IsPan()) return;
    if (e.Message == EMessage::UIStateChanged) _touchCamera->SetResponsive(IsBoardOnTop());
    if (e.Message == EMessage::BeforeRollDice) Messenger::Notify(EMessage::PanCameraReadyToRoll);
}

bool PanCamera::IsMoving() const {
    return _touchCamera->IsMoving();
}

} // namespace vc
