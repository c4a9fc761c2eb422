#pragma once

#include "engine/Component.h"

namespace vc {

class WaypointPath;

/// Puts agents on the spawn nodes of its object's path, each from one of the templates `agentsToSpawn`: after
/// `spawnDelay` seconds, and with `endlessSpawn` again every `spawnRate` seconds.
class WaypointAgentSpawner : public Component {
public:
    void Start() override;

private:
    SceneObject FindOrMakeAgentsParent() const;
    void Spawn();
    void SpawnAt(std::size_t nodeId);

    std::vector<std::string> _agentsToSpawn;
    const WaypointPath* _path = nullptr;
    SceneObject _agentsParent;
};

} // namespace vc
