#pragma once

#include "engine/scene/SceneObject.h"

namespace vc {

/// Where a scene object stands. An item has only a position (in window pixels) and a scale.
class Transform : public SceneObject {
public:
    Transform() = default;
    explicit Transform(const SceneObject& object) : SceneObject(object) {}
    static bool Matches(const SceneObject&) { return true; }

    Vector3 Position() const;
    void SetPosition(Vector3 position) const;
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position) const;

    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation) const;
    Quaternion LocalRotation() const;
    void SetLocalRotation(Quaternion rotation) const;

    Vector3 LocalScale() const;
    void SetLocalScale(Vector3 scale) const;
};

} // namespace vc
