#include "presentation/scenery/traffic/VehicleObstacleDetector.h"

#include "presentation/scenery/traffic/TrafficObstacle.h"
#include "presentation/scenery/traffic/WaypointAgent.h"

#include <stdexcept>

namespace vc {

void VehicleObstacleDetector::Awake() {
    _rayDistance = Setting("rayDistance", _rayDistance);
    _rayVerticalOffset = Setting("rayVerticalOffset", _rayVerticalOffset);
    _obstaclesLayerMask = Setting("obstaclesLayerMask", _obstaclesLayerMask);
    _agent = GameObject().GetComponent<WaypointAgent>();
    if (!_agent) throw std::invalid_argument("An obstacle detector needs a WaypointAgent on its object");
}

void VehicleObstacleDetector::FixedUpdate() {
    if (!_agent) return;
    const SceneObject obstacle = ObstacleAhead();
    _waitingFor = IsAwaitedBy(obstacle) ? SceneObject() : obstacle;
    _agent->SetStopMovement(static_cast<bool>(_waitingFor));
}

SceneObject VehicleObstacleDetector::ObstacleAhead() const {
    const Transform transform = GetTransform();
    const Quaternion rotation = transform.Rotation();
    const Vector3 origin = transform.Position() + rotation * Up * _rayVerticalOffset;
    const auto* obstacle = TrafficObstacle::Cast({origin, rotation * Forward, _rayDistance, _obstaclesLayerMask}, GameObject());
    return obstacle ? obstacle->GameObject() : SceneObject();
}

// No circle is ever closed, so the queue has an end.
bool VehicleObstacleDetector::IsAwaitedBy(SceneObject vehicle) const {
    while (vehicle && vehicle != GameObject()) {
        const auto* detector = vehicle.GetComponent<VehicleObstacleDetector>();
        vehicle = detector ? detector->_waitingFor : SceneObject();
    }
    return static_cast<bool>(vehicle);
}

} // namespace vc
