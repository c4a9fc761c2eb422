#pragma once

#include "engine/Component.h"
#include "engine/scene/Camera.h"

namespace vc {

/// Moves a camera over the board by the scene's gestures, whose points are in window pixels. The ground sticks to the
/// finger and glides on when it is let go; the nearer the camera comes, the flatter it looks across the city.
class BoardTouchCamera : public Component {
public:
    void Awake() override;

    /// Starts from another camera's view, and eases from it to an upright one.
    void TakeOverFrom(const Camera& other);
    void SetResponsive(bool responsive);
    bool IsMoving() const { return _finger || _pinching; }

private:
    struct View {
        /// The point of the ground in the middle of the screen.
        Vector3 focus;
        float distance = 0;
        Quaternion rotation;
    };

    void LateUpdate() override;
    void DragTo(Vector2 point);
    void Zoom(float factor);
    void Glide(float seconds);
    void MoveFocus(Vector3 shift);
    void Place() const;

    View _view;
    float _wantedDistance = 0, _heading = 0;
    Vector3 _velocity, _draggedThisFrame;
    std::optional<Vector2> _finger;
    bool _pinching = false, _responsive = true;
};

} // namespace vc
