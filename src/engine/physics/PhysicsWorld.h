#pragma once

// Rigid boxes that fall, collide and come to rest. A world that is built and pushed in the same way runs the same
// course, bit for bit, on every device.

#include "engine/Math.h"

#include <memory>
#include <vector>

class btRigidBody;

namespace vc {

struct Pose {
    Vector3 position;
    Quaternion rotation;

    friend bool operator==(const Pose&, const Pose&) = default;
};

struct BoxBody {
    Pose pose;
    Vector3 size;
    /// 0 for a box that never moves.
    float mass = 0;
    /// A contact has the product of its two boxes' friction, and of their restitution.
    float friction = 1, restitution = 1;
    /// The share of its speed that the box loses in a second.
    float linearDamping = 0, angularDamping = 0;
    /// In radians a second.
    float maxAngularVelocity = 0;
};

/// A handle to a box, valid for as long as its world.
class RigidBody {
public:
    explicit RigidBody(btRigidBody& body) : _body(&body) {}
    friend bool operator==(RigidBody, RigidBody) = default;

    Pose GetPose() const;
    float Mass() const;
    Vector3 Velocity() const;
    Vector3 AngularVelocity() const;

    // A force or a torque acts during the next step only.
    void AddForce(Vector3 force) const;
    void AddTorque(Vector3 torque) const;
    void AddImpulse(Vector3 impulse) const;
    void AddVelocity(Vector3 change) const;
    void AddAngularVelocity(Vector3 change) const;

private:
    btRigidBody* _body;
};

/// A moving box has begun to touch another box.
struct Collision {
    RigidBody body, other;
    /// Points away from `other`.
    Vector3 normal;
    /// How fast the two moved against each other before the hit.
    float relativeSpeed;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(Vector3 gravity);
    ~PhysicsWorld();

    RigidBody Add(const BoxBody& box);
    /// Gives the contacts that began in this step, once for each moving box that takes part.
    std::vector<Collision> Step(float seconds);

private:
    class Simulation;
    std::unique_ptr<Simulation> _simulation;
};

} // namespace vc
