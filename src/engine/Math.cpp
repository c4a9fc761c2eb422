/*
 * Holds the vector steps and rotations that are more than one-line arithmetic. Angles, products
 * and blending go through Qt's quaternion and back, while turning a vector is worked out directly.
 */
#include "engine/Math.h"

#include <QQuaternion>
#include <numbers>

namespace vc {
namespace {

constexpr float DegreesPerRadian = 180 / std::numbers::pi_v<float>;

QQuaternion ToQt(Quaternion q) {
    return {q.w, q.x, q.y, q.z};
}

Quaternion FromQt(QQuaternion q) {
    return {q.scalar(), q.x(), q.y(), q.z()};
}

} // namespace

float MoveTowards(float from, float to, float maxStep) {
    // The last step lands exactly on the target: from 0 to 10 by 3 gives 3, 6, 9, 10.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + (to - from).Normalized() * maxStep;
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    return FromQt(QQuaternion::fromEulerAngles(degrees.x, degrees.y, degrees.z));
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    return FromQt(QQuaternion::fromAxisAndAngle(axis.x, axis.y, axis.z, degrees));
}

Quaternion Quaternion::LookRotation(Vector3 direction) {
    const float pitch = std::atan2(direction.y, std::hypot(direction.x, direction.z));
    // Both signs are turned because yaw 0 faces -z; a direction of +x gives -90 degrees. The
    // length of `direction` does not matter, as only ratios count.
    const float yaw = std::atan2(-direction.x, -direction.z);
    return Euler(Vector3{pitch, yaw, 0} * DegreesPerRadian);
}

Vector3 Quaternion::EulerAngles() const {
    const QVector3D angles = ToQt(*this).toEulerAngles();
    return {angles.x(), angles.y(), angles.z()};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return FromQt(ToQt(a) * ToQt(b));
}

Vector3 operator*(Quaternion rotation, Vector3 v) {
    const Vector3 axis{rotation.x, rotation.y, rotation.z};
    // The product q * v * inverse(q) multiplied out, which holds only for a quaternion of length
    // 1.
    const Vector3 twist = Cross(axis, v) * 2;
    return v + twist * rotation.w + Cross(axis, twist);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return FromQt(QQuaternion::slerp(ToQt(a), ToQt(b), t));
}

} // namespace vc
