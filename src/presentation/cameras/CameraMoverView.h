#pragma once

#include "core/BoardView.h"

namespace vc {

/// The two buttons and the swipe that turn the top view, shown only while that would not get in the way of the turn;
/// and the switch to the free camera.
class CameraMoverView : public BoardView {
public:
    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void OnButtonClick(const Button& button) override;

private:
    void Update() override;
    void ActivateControlsIfMain() const;
    void OnCameraStateChanged() const;

    SceneObject _turnControls;
};

} // namespace vc
