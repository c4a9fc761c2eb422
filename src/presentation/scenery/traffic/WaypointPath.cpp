/*
 * Copies the settings and the world positions of the nodes once, so nodes that move later do not
 * change the route.
 */
#include "presentation/scenery/traffic/WaypointPath.h"

namespace vc {

void WaypointPath::Awake() {
    _reachDistance = Setting("reachDistance", _reachDistance);
    _loop = Setting<bool>("loop");
    _destroyAgentOnPathCompleted = Setting<bool>("destroyAgentOnPathCompleted");
    for (const WaypointNode* node : GameObject().GetComponentsInChildren<WaypointNode>())
        _nodes.push_back({node->GetTransform().Position(), node->IsSpawnNode()});
}

} // namespace vc
