/*
 * Turns the object a little each frame, scaled by the frame time: 90 degrees a second over 0.02
 * seconds is 1.8 degrees.
 */
#include "presentation/scenery/Rotator.h"

namespace vc {

void Rotator::Awake() {
    _rotationSpeed = Setting<Vector3>("rotationSpeed");
    _relativeToWorld = Setting<bool>("relativeToWorld");
}

void Rotator::Update() {
    const Transform transform = GetTransform();
    const Quaternion step = Quaternion::Euler(_rotationSpeed * App().Time().Delta());
    // The order of the factors picks the axes: step on the left turns about the scene's, on the
    // right about the object's own.
    if (_relativeToWorld)
        transform.SetRotation(step * transform.Rotation());
    else
        transform.SetLocalRotation(transform.LocalRotation() * step);
}

} // namespace vc
