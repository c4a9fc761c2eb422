#pragma once

#include "engine/Component.h"

namespace vc {

/// Moves its object under `attachToTransform` on the first frame, so that an effect follows what it decorates.
class AttachableEffect : public Component {
public:
    void Start() override {
        if (const auto target = Setting<SceneObject>("attachToTransform")) GameObject().SetParent(target);
    }
};

} // namespace vc
