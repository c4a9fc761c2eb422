#pragma once

#include "engine/Component.h"

namespace vc {

class WaypointAgent;

/// Stops the agent of its object while an obstacle is ahead. Vehicles that wait for each other in a circle would
/// wait for ever, so the fastest of them drives on.
class VehicleObstacleDetector : public Component {
public:
    void Awake() override;

private:
    void FixedUpdate() override;
    SceneObject ObstacleAhead() const;
    bool HasRightOfWay() const;

    WaypointAgent* _agent = nullptr;
    SceneObject _obstacle;
    float _rayDistance = 7, _rayVerticalOffset = 1;
    int _obstaclesLayerMask = 1;
};

} // namespace vc
