#pragma once

#include "engine/Component.h"
#include "engine/physics/PhysicsWorld.h"

namespace vc {

/// A die as it is seen. It trails its body by up to one physics step, so that it moves evenly at any frame rate.
class Die : public Component {
public:
    void Enable() { GameObject().SetActive(true); }
    void Disable() { GameObject().SetActive(false); }

    void Spawn(const Pose& pose) { _from = _to = pose; }
    /// After every physics step.
    void Follow(const Pose& pose) { _from = std::exchange(_to, pose); }
    /// Stands a `share` of the way through the latest step.
    void Show(float share) const {
        GetTransform().SetLocalPosition(Lerp(_from.position, _to.position, share));
        GetTransform().SetLocalRotation(Slerp(_from.rotation, _to.rotation, share));
    }

private:
    Pose _from, _to;
};

} // namespace vc
