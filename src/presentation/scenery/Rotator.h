#pragma once

#include "engine/Component.h"

namespace vc {

/// Turns its object by `rotationSpeed`, in degrees a second about its own axes, or about the scene's with
/// `relativeToWorld`.
class Rotator : public Component {
public:
    void Awake() override;

private:
    void Update() override;

    Vector3 _rotationSpeed;
    bool _relativeToWorld = false;
};

} // namespace vc
