/*
 * Simulates boxes in a Bullet world whose steps are meant to repeat exactly, with damping and
 * motion done in plain arithmetic. A step notes the velocities, lets Bullet find and solve the
 * contacts between the Damp and Advance of each moving box, and then reports the pairs that have
 * begun to touch. A RigidBody refers to a body that the world owns, so it must not be used after
 * the world is gone.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BulletMath.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

namespace vc {
namespace {

// Bullet also keeps contact points of boxes that are still slightly apart, so a small gap counts
// as touching.
constexpr float TouchingDistance = 0.02f;
constexpr int PoolSize = 32;

/// Bullet's default pools take megabytes, which would cost more than a short-lived world's whole run.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = PoolSize;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = PoolSize;
    return pools;
}

btRigidBody::btRigidBodyConstructionInfo Describe(const BoxBody& box, btBoxShape& shape) {
    btVector3 inertia(0, 0, 0);
    // Bullet treats a mass of 0 as static, and such a body keeps zero inertia.
    if (box.mass > 0) shape.calculateLocalInertia(box.mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(box.mass, nullptr, &shape, inertia);
    info.m_startWorldTransform = btTransform(ToBullet(box.pose.rotation), ToBullet(box.pose.position));
    info.m_friction = box.friction;
    info.m_restitution = box.restitution;
    return info;
}

/// Moves itself with plain arithmetic. Bullet's own damping and turning call `pow`, `sin` and `cos`, which each
/// maths library rounds in its own way.
struct Box {
    // Bullet's box takes half its size. Deactivation is off so that a resting box still answers to
    // forces and changes of velocity.
    explicit Box(const BoxBody& box) : settings(box), shape(ToBullet(box.size * 0.5f)), body(Describe(box, shape)) {
        body.setActivationState(DISABLE_DEACTIVATION);
    }

    // Takes off a linear share: damping 0.5 over 0.02 seconds leaves 0.99 of the velocity. Spin
    // above the limit is shortened and keeps its axis.
    void Damp(float seconds) {
        btVector3 spin = body.getAngularVelocity() * (1 - settings.angularDamping * seconds);
        if (spin.length() > settings.maxAngularVelocity) spin *= settings.maxAngularVelocity / spin.length();
        body.setAngularVelocity(spin);
        body.setLinearVelocity(body.getLinearVelocity() * (1 - settings.linearDamping * seconds));
    }

    // A quaternion of half the turn and w = 1, once normalised, is close to the true rotation for
    // small angles: 1 radian per second over 0.1 seconds turns by 0.0999. The turn stands on the
    // left because the spin is in world space.
    void Advance(float seconds) {
        const btVector3 halfTurn = body.getAngularVelocity() * (seconds / 2);
        const btQuaternion turn(halfTurn.x(), halfTurn.y(), halfTurn.z(), 1);
        body.proceedToTransform(btTransform((turn * body.getOrientation()).normalized(),
                                            body.getCenterOfMassPosition() + body.getLinearVelocity() * seconds));
    }

    // The shape must be declared before the body, which is built from it.
    BoxBody settings;
    btBoxShape shape;
    btRigidBody body;
    btVector3 velocityBeforeStep{0, 0, 0};
};

/// What Bullet's world is made of, and so must outlive it.
struct WorldParts {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    // Unlike the pools, which fall back on the heap when full, this is a firm limit: a world holds
    // at most 32 boxes.
    btSimpleBroadphase broadphase{PoolSize};
    btSequentialImpulseConstraintSolver solver;
    // Held by pointer because Bullet keeps the addresses of bodies and shapes, which must not move
    // when the list grows.
    std::vector<std::unique_ptr<Box>> boxes;
};

// The result points into the manifold, so it is good only until the next step.
const btManifoldPoint* TouchingPoint(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() <= TouchingDistance) return &manifold.getContactPoint(i);
    return nullptr;
}

} // namespace

// WorldParts comes first among the bases, so it is built before Bullet's world and destroyed after
// it.
class PhysicsWorld::Simulation : WorldParts, public btDiscreteDynamicsWorld {
public:
    explicit Simulation(Vector3 gravity) : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
        setGravity(ToBullet(gravity));
        // Split impulses turn bodies with `sin` and `cos`; vector instructions are picked by the processor at hand.
        getSolverInfo().m_splitImpulse = false;
        getSolverInfo().m_solverMode &= ~SOLVER_SIMD;
        // Pairs are solved in the order in which their boxes were added, and not by where they lie in memory.
        getDispatchInfo().m_deterministicOverlappingPairs = true;
    }

    RigidBody Add(const BoxBody& settings) {
        btRigidBody& body = boxes.emplace_back(std::make_unique<Box>(settings))->body;
        // NewCollisions finds the box by this index. It stays right because boxes are only ever
        // appended.
        body.setUserIndex(static_cast<int>(boxes.size()) - 1);
        addRigidBody(&body);
        return RigidBody(body);
    }

    std::vector<Collision> Step(float seconds) {
        // The solver takes away the speed of an impact, so it has to be noted before.
        for (const auto& box : boxes) box->velocityBeforeStep = box->body.getLinearVelocity();
        // With 0 substeps Bullet takes one step of exactly this length and does not split it, so
        // the caller must keep steps short and even.
        stepSimulation(seconds, 0);
        return NewCollisions();
    }

private:
    using Pair = std::pair<int, int>;

    void predictUnconstraintMotion(btScalar seconds) override {
        for (const auto& box : boxes)
            if (!box->body.isStaticObject()) box->Damp(seconds);
    }
    // Contacts come only from where the boxes stand, so a step should move them by little compared
    // with their size.
    void createPredictiveContacts(btScalar) override {}
    // Bullet calls this after solving, so the boxes move with the corrected velocities.
    void integrateTransforms(btScalar seconds) override {
        for (const auto& box : boxes)
            if (!box->body.isStaticObject()) box->Advance(seconds);
    }

    // Reports a pair only in the step in which it begins to touch. Boxes that touch in steps 5 and
    // 6, part in 7 and meet again in 8 are reported in 5 and 8.
    std::vector<Collision> NewCollisions() {
        std::vector<Collision> collisions;
        const std::vector<Pair> touched = std::exchange(_touching, {});
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            const btManifoldPoint* point = TouchingPoint(manifold);
            if (!point) continue;
            // Noted before the check below, so that a lasting contact is still known in the next
            // step.
            const Pair pair =
                _touching.emplace_back(manifold.getBody0()->getUserIndex(), manifold.getBody1()->getUserIndex());
            if (std::find(touched.begin(), touched.end(), pair) != touched.end()) continue;
            // Bullet's normal points from the second body to the first. Each box is told the
            // normal that points towards itself.
            Report(*boxes[pair.first], *boxes[pair.second], point->m_normalWorldOnB, collisions);
            Report(*boxes[pair.second], *boxes[pair.first], -point->m_normalWorldOnB, collisions);
        }
        return collisions;
    }

    static void Report(Box& box, Box& other, const btVector3& normal, std::vector<Collision>& collisions) {
        // A static box gets no report of its own but still appears as the other one, so hitting
        // the ground gives one collision and two moving boxes give two.
        if (box.body.isStaticObject()) return;
        // The whole relative speed, including any sliding along the surface, not just the part
        // along the normal.
        collisions.push_back({RigidBody(box.body), RigidBody(other.body), FromBullet(normal),
                              (box.velocityBeforeStep - other.velocityBeforeStep).length()});
    }

    std::vector<Pair> _touching;
};

PhysicsWorld::PhysicsWorld(Vector3 gravity) : _simulation(std::make_unique<Simulation>(gravity)) {}

// Defined here because Simulation is complete only in this file.
PhysicsWorld::~PhysicsWorld() = default;

RigidBody PhysicsWorld::Add(const BoxBody& box) {
    return _simulation->Add(box);
}

std::vector<Collision> PhysicsWorld::Step(float seconds) {
    return _simulation->Step(seconds);
}

Pose RigidBody::GetPose() const {
    return {FromBullet(_body->getCenterOfMassPosition()), FromBullet(_body->getOrientation())};
}

float RigidBody::Mass() const {
    return _body->getMass();
}

Vector3 RigidBody::Velocity() const {
    return FromBullet(_body->getLinearVelocity());
}

Vector3 RigidBody::AngularVelocity() const {
    return FromBullet(_body->getAngularVelocity());
}

// Acts during the next step only, after which Bullet clears all forces.
void RigidBody::AddForce(Vector3 force) const {
    _body->applyCentralForce(ToBullet(force));
}

void RigidBody::AddTorque(Vector3 torque) const {
    _body->applyTorque(ToBullet(torque));
}

// Changes the velocity at once, by the impulse divided by the mass.
void RigidBody::AddImpulse(Vector3 impulse) const {
    _body->applyCentralImpulse(ToBullet(impulse));
}

// Unlike an impulse, this has the same effect whatever the mass.
void RigidBody::AddVelocity(Vector3 change) const {
    _body->setLinearVelocity(ToBullet(Velocity() + change));
}

void RigidBody::AddAngularVelocity(Vector3 change) const {
    _body->setAngularVelocity(ToBullet(AngularVelocity() + change));
}

} // namespace vc
