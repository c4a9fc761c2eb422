import QtQuick
import QtQuick3D
import Vellocarta

// A boat that follows a route and rolls in the swell.
Node {
    default property alias shape: body.shape

    data: [
        Figure { id: body; Sway on eulerRotation.z { from: -1.2; to: 1.2; seconds: 3.5 } },
        Behaviour { type: "WaypointAgent"; property real movementSpeed: 3.5; property string rotationMode: "Slerp"; property real rotationSpeed: 0.6 }
    ]
}
