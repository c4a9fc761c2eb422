import QtQuick
import QtQuick3D
import Vellocarta

// Ducks that the cars stop for.
Node {
    Figure { eulerRotation.z: 7 * Math.sin(waddle.progress * 2 * Math.PI); DuckFamilyShape {} }
    Playhead { id: waddle; duration: 0.6; looping: true }
    Behaviour { type: "WaypointAgent"; property real movementSpeed: 1.8; property string rotationMode: "Slerp" }
    Behaviour { type: "TrafficObstacle"; property real radius: 3.4 }
    Behaviour { type: "VehicleObstacleDetector"; property real rayDistance: 1 }
}
