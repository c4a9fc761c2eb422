#pragma once

// Moves, turns and scales over game time.

#include "engine/scene/Transform.h"
#include "engine/time/Scheduler.h"

namespace vc::Tweens {

enum class Ease { Linear, OutQuad, InOutCubic };

/// The ease that tweens take at the moment they are made. It outlives the scene.
void SetDefaultEase(Ease ease);

// A newer tween of the same kind on the same object takes the object over; the older one still
// completes on time. A tween ends, without completing, with its owner or its object.
using Completion = std::function<void()>;
TaskHandle Move(const Component& owner, const Transform& target, Vector3 to, float seconds, Completion then = nullptr);
/// Turns the short way.
TaskHandle Rotate(const Component& owner, const Transform& target, Quaternion to, float seconds,
                  Completion then = nullptr);
TaskHandle Scale(const Component& owner, const Transform& target, Vector3 to, float seconds, Completion then = nullptr);

} // namespace vc::Tweens
