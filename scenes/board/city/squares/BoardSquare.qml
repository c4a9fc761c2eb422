import QtQuick
import QtQuick3D
import Vellocarta

// What the game needs of any square: where tokens stand, where the camera follows them from, and
// the box that a tap has to hit. It draws nothing; CityScenery shows its state.
Node {
    id: square

    required property int number
    readonly property bool isCorner: BoardLayout.isCorner(square.number)
    readonly property var slots: square.isCorner ? BoardLayout.cornerSlots : BoardLayout.slots
    // Further places for tokens.
    property alias moreSlots: tokenPositions.data

    objectName: square.number
    position: BoardLayout.positionOf(square.number)
    eulerRotation.y: BoardLayout.yawOf(square.number)

    Node {
        id: tokenPositions
        objectName: "TokenPositions"

        Behaviour { type: square.number === 10 ? "InJailTokenPositions" : "TokenPositions" }
        Node { objectName: "Pos0"; position: square.slots[0] }
        Node { objectName: "Pos1"; position: square.slots[1] }
        Node { objectName: "Pos2"; position: square.slots[2] }
        Node { objectName: "Pos3"; position: square.slots[3] }
    }

    CameraPoint {
        objectName: "CameraPos"
        position: square.isCorner ? Qt.vector3d(44, 52, 48) : Qt.vector3d(10, 48, 62)
        target: square.isCorner ? Qt.vector3d(-9, 2, -9) : Qt.vector3d(-2, 2, -7)
    }

    SquareMark {
        number: square.number
        size: Qt.vector3d(square.isCorner ? 45 : BoardLayout.squareWidth, 1, 45)
        position: Qt.vector3d(square.isCorner ? -5.5 : 0, 0, -5.5)
    }
}
