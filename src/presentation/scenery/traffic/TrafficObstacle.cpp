/*
 * Keeps a list, held by the application's state, of the enabled obstacles, which Cast searches for
 * the nearest ball on a ray. OnEnable and OnDisable must stay paired, because the list holds plain
 * pointers.
 */
#include "presentation/scenery/traffic/TrafficObstacle.h"

namespace vc {
namespace {

std::vector<const TrafficObstacle*>& Obstacles() {
    struct Registry {
        std::vector<const TrafficObstacle*> enabled;
    };
    return App().State<Registry>().enabled;
}

} // namespace

const TrafficObstacle* TrafficObstacle::Cast(const Ray& ray, const SceneObject& own) {
    const TrafficObstacle* nearest = nullptr;
    float nearestDistance = ray.length;
    for (const TrafficObstacle* obstacle : Obstacles()) {
        // Bit n of the mask stands for layer n, so a mask of 1 sees layer 0 alone.
        if (obstacle->GameObject() == own || !(ray.layerMask & 1 << obstacle->_layer)) continue;
        const Vector3 toCentre = obstacle->Centre() - ray.origin;
        const float along = Dot(toCentre, ray.direction);
        // Needs a direction of length 1. A ball of radius 1 whose centre lies 5 ahead and 0.6
        // aside gives 1 - 0.36 = 0.64, so the ray enters at 5 - 0.8 = 4.2. A negative value is a
        // miss.
        const float halfChordSquared =
            obstacle->_radius * obstacle->_radius - (Dot(toCentre, toCentre) - along * along);
        if (halfChordSquared < 0) continue;
        if (const float distance = along - std::sqrt(halfChordSquared); distance >= 0 && distance <= nearestDistance) {
            nearest = obstacle;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void TrafficObstacle::Awake() {
    _radius = Setting("radius", _radius);
    _height = Setting("height", _height);
    _layer = Setting("layer", _layer);
}

void TrafficObstacle::OnEnable() {
    Obstacles().push_back(this);
}

void TrafficObstacle::OnDisable() {
    std::erase(Obstacles(), this);
}

Vector3 TrafficObstacle::Centre() const {
    // _centreFrame starts empty, which differs from every frame number, so the first call reads
    // the position too.
    if (const std::uint64_t frame = App().Time().FrameCount(); std::exchange(_centreFrame, frame) != frame)
        _centre = GetTransform().Position() + Up * _height;
    return _centre;
}

} // namespace vc
