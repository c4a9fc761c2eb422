import QtQuick
import QtQuick3D
import Vellocarta

// The moving parts of a building, in the frame of its plot. Their motion is a function of `seconds`.
Node {
    id: machine

    required property int square
    property bool running: true
    // How long it has run. A machine that stops goes back to its place of rest.
    property real seconds: machine.running ? clock.progress * clock.duration : 0

    // Goes smoothly from 0 to 1 and back once in `period` seconds.
    function swing(period: real): real {
        return 0.5 - 0.5 * Math.cos(2 * Math.PI * machine.seconds / period)
    }

    position: BoardLayout.toBoard(machine.square, BoardLayout.plotOf(machine.square))
    eulerRotation.y: BoardLayout.yawOf(machine.square)

    QtObject {
        id: clock

        readonly property real duration: 36000
        property real progress

        NumberAnimation on progress { from: 0; to: 1; duration: clock.duration * 1000; loops: Animation.Infinite; running: machine.running }
    }
}
