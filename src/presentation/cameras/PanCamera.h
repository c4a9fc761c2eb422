#pragma once

#include "presentation/cameras/BoardGlobalCamera.h"

namespace vc {

class BoardTouchCamera;

/// The free camera. It stays where the player has put it, so a roll does not wait for it.
class PanCamera : public BoardGlobalCamera {
public:
    void Awake() override;
    void OnEnable() override;
    void HandleOnAction(const GameEventArgs& e) override;

    /// The player is dragging or pinching.
    bool IsMoving() const;

private:
    BoardTouchCamera* _touchCamera = nullptr;
};

} // namespace vc
