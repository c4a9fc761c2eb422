import QtQuick
import Vellocarta

// The plot of a square, turned to face the road; its building stands on it.
Group {
    property int square
    readonly property vector3d middle: BoardLayout.toBoard(square, BoardLayout.plotOf(square))

    at: [middle.x, 0, middle.z]
    turn: [0, BoardLayout.yawOf(square), 0]
}
