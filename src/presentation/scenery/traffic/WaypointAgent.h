#pragma once

#include "engine/Component.h"

namespace vc {

class AudioSource;
class WaypointPath;

/// Drives its object from node to node of a path, and brakes and speeds up at a limited rate. A sound
/// source on the object is its engine, which is heard only on the board.
class WaypointAgent : public Component {
public:
    enum class ERotationMode { None, Snap, Slerp, InversedSlerp };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The path must outlive the agent.
    void Follow(const WaypointPath& path, std::size_t nodeId);
    void SetStopMovement(bool stop) { _stopMovement = stop; }

    float CruisingSpeed() const { return _cruisingSpeed; }
    float MovementSpeed() const { return _movementSpeed; }

private:
    void Update() override;
    void StartEngine();
    void TurnTowards(Vector3 direction, float seconds);
    void LeaveNode();

    const WaypointPath* _path = nullptr;
    AudioSource* _engine = nullptr;
    std::size_t _currentNodeId = 0;
    ERotationMode _rotationMode = ERotationMode::None;
    float _movementSpeed = 5, _cruisingSpeed = 0, _brakingSpeed = 5, _rotationSpeed = 3;
    bool _stopMovement = false;
};

} // namespace vc
