#pragma once

#include "engine/physics/PhysicsWorld.h"

#include <optional>

namespace vc {

/// A half-line, for finding what lies under the pointer.
struct Ray {
    Vector3 origin;
    /// Of length 1.
    Vector3 direction;

    /// How far along the ray a box of `size` around `centre` begins; none when the ray misses it.
    std::optional<float> DistanceToBox(const Pose& centre, Vector3 size) const;
    /// Where the ray comes down to y = 0; none when it does not.
    std::optional<Vector3> GroundPoint() const;
};

} // namespace vc
