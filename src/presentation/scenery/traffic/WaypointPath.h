#pragma once

#include "engine/Component.h"

namespace vc {

/// One point of a path. Agents are spawned at those with `isSpawnNode`.
class WaypointNode : public Component {
public:
    bool IsSpawnNode() const { return Setting<bool>("isSpawnNode"); }
};

/// A route through the nodes among its object's children, in their order. It does not move.
class WaypointPath : public Component {
public:
    struct Node {
        Vector3 position;
        bool isSpawnNode;
    };

    void Awake() override;

    const std::vector<Node>& Nodes() const { return _nodes; }
    /// A node counts as reached within this distance.
    float ReachDistance() const { return _reachDistance; }
    bool Loops() const { return _loop; }
    bool DestroysAgentOnPathCompleted() const { return _destroyAgentOnPathCompleted; }

private:
    std::vector<Node> _nodes;
    float _reachDistance = 0.25f;
    bool _loop = false, _destroyAgentOnPathCompleted = false;
};

} // namespace vc
