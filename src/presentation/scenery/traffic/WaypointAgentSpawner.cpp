/*
 * Schedules Spawn once or repeatedly, and each run puts one vehicle on every spawn node of the
 * path. SpawnAt picks a random template, places and turns the copy, and hands it the path to
 * follow. The vehicles are gathered under one "Agents" object.
 */
#include "presentation/scenery/traffic/WaypointAgentSpawner.h"

#include "core/utils/DebugLog.h"
#include "presentation/scenery/SceneryRandom.h"
#include "presentation/scenery/traffic/WaypointAgent.h"
#include "presentation/scenery/traffic/WaypointPath.h"

#include <stdexcept>

namespace vc {
namespace {

constexpr float DefaultSpawnRate = 5;

} // namespace

void WaypointAgentSpawner::Start() {
    _path = GameObject().GetComponent<WaypointPath>();
    _agentsToSpawn = Setting<std::vector<std::string>>("agentsToSpawn");
    // Checked once here, so that Spawn can use the path and SpawnAt can pick from the list without
    // testing again.
    if (!_path || _agentsToSpawn.empty()) throw std::invalid_argument("A spawner needs a path and agents to spawn");
    _agentsParent = FindOrMakeAgentsParent();

    const auto delay = Setting<float>("spawnDelay");
    if (Setting<bool>("endlessSpawn"))
        InvokeRepeating(delay, Setting("spawnRate", DefaultSpawnRate), [this] { Spawn(); });
    else
        Invoke(delay, [this] { Spawn(); });
}

// Searches two levels above the spawner, so spawners with the same grandparent share one "Agents"
// object: the first to start makes it, the others find it.
SceneObject WaypointAgentSpawner::FindOrMakeAgentsParent() const {
    const SceneObject traffic = GameObject().Parent().Parent();
    for (const SceneObject& child : traffic.Children())
        if (child.Name() == "Agents") return child;
    return App().Scenes().Instantiate("Traffic/Agents", traffic);
}

void WaypointAgentSpawner::Spawn() {
    bool spawned = false;
    for (std::size_t nodeId = 0; nodeId < _path->Nodes().size(); ++nodeId) {
        if (!_path->Nodes()[nodeId].isSpawnNode) continue;
        SpawnAt(nodeId);
        spawned = true;
    }
    if (!spawned) DebugLog::Warning("Spawn nodes not found");
}

void WaypointAgentSpawner::SpawnAt(std::size_t nodeId) {
    const auto& nodes = _path->Nodes();
    // The remainder wraps round at the end: of 4 nodes, the vehicle on node 3 faces node 0,
    // whether or not the path loops.
    const Vector3 here = nodes[nodeId].position, next = nodes[(nodeId + 1) % nodes.size()].position;
    const std::string& path = _agentsToSpawn[SceneryRandom().Range(0, static_cast<int>(_agentsToSpawn.size()))];

    const Transform vehicle(App().Scenes().Instantiate(path, _agentsParent));
    vehicle.SetPosition(here);
    vehicle.SetRotation(Quaternion::LookRotation(next - here));
    auto* agent = vehicle.GetComponent<WaypointAgent>();
    if (!agent) throw std::invalid_argument("The template " + path + " has no WaypointAgent");
    // The agent keeps the address of the path and heads for the node that it stands on, which it
    // has already reached.
    agent->Follow(*_path, nodeId);
}

} // namespace vc
