pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// A closed path with the agents that travel on it.
Node {
    id: route

    // The nodes, as [x, z].
    required property var points
    // The indices of the nodes at which an agent starts.
    required property var starts
    // The templates that the agents are picked from.
    required property var agents

    Behaviour { type: "WaypointPath"; property bool loop: true; property real reachDistance: 1 }
    Behaviour { type: "WaypointAgentSpawner"; property var agentsToSpawn: route.agents }

    Repeater3D {
        model: route.points.length

        Node {
            id: node

            required property int index

            position: Qt.vector3d(route.points[index][0], 0, route.points[index][1])
            Behaviour { type: "WaypointNode"; property bool isSpawnNode: route.starts.includes(node.index) }
        }
    }
}
