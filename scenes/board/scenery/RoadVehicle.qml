import QtQuick
import QtQuick3D
import Vellocarta

// A vehicle that follows a route and keeps its distance.
Node {
    default property alias shape: body.shape

    data: [
        Figure { id: body },
        Behaviour { type: "AudioSource"; property string clip: "Engine"; property bool loop: true; property bool placed: true; property real volume: 0.25 },
        Behaviour {
            type: "WaypointAgent"
            property bool applyRandomMovementSpeed: true
            property real minSpeed: 6
            property real maxSpeed: 6.6
            property real brakingSpeed: 9
            property string rotationMode: "Slerp"
            property real rotationSpeed: 6
        },
        Behaviour { type: "VehicleObstacleDetector" },
        Behaviour { type: "TrafficObstacle"; property real radius: 2.4 }
    ]
}
