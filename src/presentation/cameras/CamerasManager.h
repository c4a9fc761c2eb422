#pragma once

#include "core/BoardBehaviour.h"
#include "engine/scene/Camera.h"
#include "presentation/cameras/ScreenshotCanvas.h"

namespace vc {

class BoardGlobalCamera;
class LandCamera;
class MainCamera;
class PanCamera;

/// Owns the board's three cameras. It switches between the game's own camera and the free one, lets taps reach the
/// board while no roll is under way, and freezes the board into a blurred picture behind windows.
class CamerasManager : public BoardBehaviour {
public:
    enum class EState { Main, Pan };

    void Awake() override;
    void Start() override;
    void HandleOnAction(const GameEventArgs& e) override;

    bool IsMain() const { return _cameraState == EState::Main; }
    bool IsPan() const { return _cameraState == EState::Pan; }
    void SetState(EState state);
    /// Does nothing while the main camera flies to the dice, which wait for it.
    void SwitchCamera();

    /// The camera that the board is seen through.
    Camera ActiveCamera() const;
    BoardGlobalCamera& GlobalCamera() const;

    bool IsFrozen() const { return _screenshotCanvas.ActiveSelf(); }
    bool AreRaycastersEnabled() const { return _raycastersEnabled; }

    MainCamera* mainCamera = nullptr;
    PanCamera* panCamera = nullptr;
    LandCamera* landCamera = nullptr;

private:
    void Update() override;
    void OnTap(Vector2 point) const;
    void DisableRaycasters();
    void SetCameraEffects();
    void SetCameraFreezeEnabled(bool frozen);
    void OnEndTurn();

    EState _cameraState = EState::Main;
    ScreenshotCanvas _screenshotCanvas;
    bool _raycastersEnabled = true;
    Vector3 _activeCameraPrevPosition;
    float _movingStateChangedEventTimer = 0;
};

} // namespace vc
