#pragma once

#include "engine/Component.h"

namespace vc {

/// Spins its object about the upright at a fixed rate, keeping the tilt that it started with.
class Rotate : public Component {
public:
    void Start() override { _angle = GetTransform().Rotation().EulerAngles(); }

private:
    static constexpr float DegreesPerSecond = 100;

    void Update() override {
        _angle.y = std::fmod(_angle.y + DegreesPerSecond * App().Time().Delta(), 360.f);
        GetTransform().SetRotation(Quaternion::Euler(_angle));
    }

    Vector3 _angle;
};

} // namespace vc
