import QtQuick3D
import Vellocarta

// The moving parts of a building, in the frame of its plot. They move by `Spin` and `Sway`, which run no script in a frame.
Node {
    id: machine

    required property int square
    property bool running: true

    position: BoardLayout.toBoard(machine.square, BoardLayout.plotOf(machine.square))
    eulerRotation.y: BoardLayout.yawOf(machine.square)
}
