import QtQuick
import QtQuick3D
import Vellocarta

// A boat that follows a route and rolls in the swell.
Node {
    default property alias shape: body.shape

    data: [
        Figure { id: body; eulerRotation.z: 1.2 * Math.sin(swell.progress * 2 * Math.PI) },
        Playhead { id: swell; duration: 3.5; looping: true },
        Behaviour { type: "WaypointAgent"; property real movementSpeed: 3.5; property string rotationMode: "Slerp"; property real rotationSpeed: 0.6 }
    ]
}
