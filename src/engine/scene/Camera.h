#pragma once

#include "engine/physics/Ray.h"
#include "engine/scene/Transform.h"

namespace vc {

/// A handle to a `PerspectiveCamera` whose view fills the screen.
class Camera : public Transform {
public:
    Camera() = default;
    explicit Camera(const SceneObject& object) : Transform(object) {}
    static bool Matches(const SceneObject& object) { return object.Has("fieldOfView"); }

    /// The ray through a point given in window pixels from the top left.
    Ray ScreenPointToRay(Vector2 point) const;
    Vector2 WorldToScreenPoint(Vector3 point) const;

private:
    /// The distance, in pixels, at which the screen stands in front of the eye.
    float FocalLength() const;
};

} // namespace vc
