import QtQuick
import QtQuick3D
import Vellocarta

// Ducks that cross the road along z, there and back, while the cars stop for them.
Node {
    id: crossing

    readonly property real kerb: BoardLayout.roadWidth / 2 + 1.8
    // The pavement that they set out from: 1 or -1.
    property int side: 1

    // The cars are stopped a little early, so that those too near to brake are gone when the ducks step out.
    StateAnimator {
        id: walk

        AnimatorState { name: "Resting"; duration: 16 }
        AnimatorState { name: "Turning"; duration: 2 }
        AnimatorState { name: "Crossing"; duration: 6 }
        AnimatorTransition { from: "Resting"; to: "Turning"; atEnd: true }
        AnimatorTransition { from: "Turning"; to: "Crossing"; atEnd: true }
        AnimatorTransition { from: "Crossing"; to: "Resting"; atEnd: true }

        onFinished: state => { if (state === "Crossing") crossing.side *= -1 }
    }

    Node {
        Scene.active: walk.state !== "Resting"
        Behaviour { type: "TrafficObstacle"; property real radius: 5.5 }
    }

    Figure {
        objectName: "Ducks"

        readonly property real crossed: walk.state === "Crossing" ? walk.progress : 0
        readonly property real turned: walk.state === "Turning" ? walk.progress : walk.state === "Crossing" ? 1 : 0

        z: crossing.side * crossing.kerb * (1 - 2 * crossed)
        eulerRotation: Qt.vector3d(0, 90 + 90 * crossing.side + 180 * turned, 7 * Math.sin(crossed * 20 * Math.PI))

        DuckFamilyShape {}
    }
}
