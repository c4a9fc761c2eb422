/*
 * Looks ahead with a ray in every physics step and tells the WaypointAgent on the same object to
 * stop or go. HasRightOfWay follows the obstacles that the other detectors have stored, so
 * detectors read each other's _obstacle.
 */
#include "presentation/scenery/traffic/VehicleObstacleDetector.h"

#include "presentation/scenery/traffic/TrafficObstacle.h"
#include "presentation/scenery/traffic/WaypointAgent.h"

#include <algorithm>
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
    // Stored before the decision, because HasRightOfWay starts its walk from this field.
    _obstacle = ObstacleAhead();
    _agent->SetStopMovement(_obstacle && !HasRightOfWay());
}

SceneObject VehicleObstacleDetector::ObstacleAhead() const {
    const Transform transform = GetTransform();
    const Quaternion rotation = transform.Rotation();
    const Vector3 origin = transform.Position() + rotation * Up * _rayVerticalOffset;
    const auto* obstacle =
        TrafficObstacle::Cast({origin, rotation * Forward, _rayDistance, _obstaclesLayerMask}, GameObject());
    return obstacle ? obstacle->GameObject() : SceneObject();
}

// Say vehicles with speeds 4, 6 and 5 block each other in a circle. The one with 6 passes 5 and 4,
// comes back to itself and drives; the other two meet the 6 on their way and wait.
bool VehicleObstacleDetector::HasRightOfWay() const {
    // The queue ahead ends, comes back to this vehicle, or runs into a circle of others.
    std::vector<const VehicleObstacleDetector*> queue{this};
    while (const SceneObject& obstacle = queue.back()->_obstacle) {
        const auto* next = obstacle.GetComponent<VehicleObstacleDetector>();
        if (std::find(queue.begin(), queue.end(), next) != queue.end()) return next == this;
        // Compares cruising speeds, since the current ones sink towards 0 while vehicles wait. An
        // obstacle without a detector is no waiting vehicle, so there is no circle to break.
        if (!next || next->_agent->CruisingSpeed() > _agent->CruisingSpeed()) return false;
        queue.push_back(next);
    }
    return false;
}

} // namespace vc
