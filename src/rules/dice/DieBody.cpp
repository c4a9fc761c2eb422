/*
 * Handles one simulated die: its physical properties, the throw, the extra pushes and the reading.
 * PressDown belongs before each physics step, and HitBottom has to be reported before Bounce has
 * any effect. A die has finished when it is both sleeping and flat; one that sleeps without lying
 * flat needs a Nudge.
 */
#include "rules/dice/DieBody.h"

#include <algorithm>

namespace vc {
namespace {

constexpr float DownForce = 30;
constexpr float MaxAngularVelocity = 200;
constexpr float RestingSpeed = 0.1f;

constexpr float MinKick = 2, MaxKick = 10, UsualKick = 5;
constexpr float NudgeUp = 14, NudgeAside = 7, NudgeSpin = 4;

/// The cosine of 5 degrees.
constexpr float LevelEnough = 0.9962f;
// A flat die has its centre at 2, half an edge above the tray. The limit of 2.2 allows some slack
// but shuts out a die on top of the other, whose centre is near 6.
constexpr float MaxRestingHeight = DieBody::Edge * 0.55f;

struct Face {
    int digit;
    Vector3 normal;
};
/// As on the dice's models.
constexpr Face Faces[] = {{1, Up}, {2, Forward}, {3, Right}, {4, -Right}, {5, -Forward}, {6, -Up}};

// Brings the world's up into the die's own frame and takes the face whose normal is closest to it,
// so a tilted die gets an answer too.
Face TopFace(Quaternion rotation) {
    const Vector3 up = rotation.Inverse() * Up;
    return *std::max_element(std::begin(Faces), std::end(Faces),
                             [up](const Face& a, const Face& b) { return Dot(a.normal, up) < Dot(b.normal, up); });
}

} // namespace

DieBody::DieBody(PhysicsWorld& world, const Pose& start)
    : _body(world.Add({.pose = start,
                       .size = {Edge, Edge, Edge},
                       .mass = 1,
                       .friction = 0.6f,
                       .restitution = 0.33f,
                       .linearDamping = 0.05f,
                       .angularDamping = 0.3f,
                       .maxAngularVelocity = MaxAngularVelocity})) {}

void DieBody::Roll(Vector3 force, Vector3 torque) {
    _body.AddImpulse(force);
    _body.AddTorque(torque);
}

void DieBody::PressDown() {
    // Multiplied by the mass, so the extra acceleration is the same for a die of any mass.
    if (!IsBodySleeping()) _body.AddForce(-Up * (DownForce * _body.Mass()));
}

void DieBody::Bounce(const Collision& collision) {
    if (!_hitGround) return;
    const float speed = collision.relativeSpeed;
    // Speeds from 2 to 10 are used as they are, and others are replaced by 5: a hit at 7 kicks
    // with 7, while hits at 1 or 30 kick with 5.
    _body.AddVelocity(collision.normal.Normalized() * (speed > MaxKick || speed < MinKick ? UsualKick : speed));
}

void DieBody::Nudge(Vector3 awayFrom) {
    const Vector3 position = _body.GetPose().position;
    // Towards the middle as well, or a die that leans on a side would only hop in its place.
    const Vector3 wish = (position - awayFrom).Normalized() - position.Normalized() * 2;
    // Height is dropped before normalising, so the sideways push keeps its full strength even when
    // one die is above the other.
    const Vector3 aside = Vector3{wish.x, 0, wish.z}.Normalized();
    _body.AddVelocity(Up * NudgeUp + aside * NudgeAside);
    // This axis turns the top of the die towards the push, so it rolls the way it moves.
    _body.AddAngularVelocity(Cross(Up, aside) * NudgeSpin);
}

bool DieBody::IsBodySleeping() const {
    return _body.Velocity().Length() < RestingSpeed && _body.AngularVelocity().Length() < RestingSpeed;
}

bool DieBody::LiesFlat() const {
    const Pose pose = _body.GetPose();
    // The height of the turned normal is the cosine of the tilt, 1 when level. Both tests are
    // needed, as a die resting squarely on the other is level but too high.
    return pose.position.y < MaxRestingHeight && (pose.rotation * TopFace(pose.rotation).normal).y > LevelEnough;
}

int DieBody::GetTopMostDigit() const {
    return TopFace(_body.GetPose().rotation).digit;
}

} // namespace vc
