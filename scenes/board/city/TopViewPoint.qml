import QtQuick
import QtQuick3D
import Vellocarta

// Where the board is seen from, high above the middle of one side.
CameraPoint {
    required property int side

    objectName: "Pos" + side
    position: BoardLayout.turned(Qt.vector3d(0, 155, 252), BoardLayout.yawOf(side * 10))
    target: BoardLayout.turned(Qt.vector3d(0, 0, 38), BoardLayout.yawOf(side * 10))
}
