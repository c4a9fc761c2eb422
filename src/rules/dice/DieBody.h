#pragma once

#include "engine/physics/PhysicsWorld.h"

namespace vc {

/// One die in a throw: its extra gravity, the kicks that it gets from a hit, and the reading of its faces.
class DieBody {
public:
    static constexpr float Edge = 4;

    DieBody(PhysicsWorld& world, const Pose& start);

    void Roll(Vector3 force, Vector3 torque);
    /// Before every step.
    void PressDown();
    void HitBottom() { _hitGround = true; }
    /// From a side of the tray or the other die.
    void Bounce(const Collision& collision);
    /// Topples a die that has come to rest on an edge or on the other die.
    void Nudge(Vector3 awayFrom);

    RigidBody Body() const { return _body; }
    bool IsBodySleeping() const;
    bool LiesFlat() const;
    int GetTopMostDigit() const;

private:
    RigidBody _body;
    bool _hitGround = false;
};

} // namespace vc
