#pragma once

#include "engine/Component.h"

namespace vc {

/// Makes its object something that vehicles brake for: a ball of `radius` around a point `height` above its origin,
/// on the layer `layer`. Obstacles are apart from the physics of the dice, which scenery must never disturb.
class TrafficObstacle : public Component {
public:
    struct Ray {
        Vector3 origin, direction;
        float length;
        /// One bit for each layer that the ray sees.
        int layerMask;
    };

    /// The nearest obstacle that the ray meets, leaving out those on the object `own`; null if there is none. A ray
    /// does not meet one that it starts in, so a vehicle that could not stop in time clears the way.
    static const TrafficObstacle* Cast(const Ray& ray, const SceneObject& own);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Where the ball is in this frame. Every vehicle asks, so it is read from the scene only once.
    Vector3 Centre() const;

    float _radius = 1, _height = 1;
    int _layer = 0;
    mutable Vector3 _centre;
    mutable std::optional<std::uint64_t> _centreFrame;
};

} // namespace vc
