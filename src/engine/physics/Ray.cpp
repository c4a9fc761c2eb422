/*
 * Answers pointer queries by geometry alone, without the simulation: one against a turned box, one
 * against the ground plane.
 */
#include "engine/physics/Ray.h"

#include "engine/physics/BulletMath.h"

#include <LinearMath/btAabbUtil2.h>

namespace vc {

std::optional<float> Ray::DistanceToBox(const Pose& centre, Vector3 size) const {
    constexpr float Reach = 2000;
    // btRayAabb needs a box aligned to the axes, so the ray is turned into the box's own frame
    // instead.
    const Quaternion intoBox = centre.rotation.Inverse();
    const Vector3 from = intoBox * (origin - centre.position);
    const Vector3 to = from + intoBox * direction * Reach;
    const btVector3 half = ToBullet(size * 0.5f);
    btScalar share = 1;
    btVector3 normal;
    if (!btRayAabb(ToBullet(from), ToBullet(to), -half, half, share, normal)) return std::nullopt;
    // The share is a fraction of the tested stretch: 0.25 means 500 along the ray.
    return share * Reach;
}

std::optional<Vector3> Ray::GroundPoint() const {
    if (direction.y >= 0 || origin.y < 0) return std::nullopt;
    return origin + direction * (origin.y / -direction.y);
}

} // namespace vc
