import QtQuick
import QtQuick3D
import Vellocarta

// Two dice that tumble and come to rest, showing 1 and `second`.
Showcase {
    id: dice

    /// 0 in the hand, 1 at rest.
    property real settled: 1
    /// 1 or 2.
    property int second: 2

    width: 340
    height: 220
    distance: 10
    heading: 0
    elevation: 62
    opacity: Math.min(1, dice.settled * 8)

    Node {
        x: 1.6; eulerRotation.y: 14
        DieModel { eulerRotation: Qt.vector3d(720 * (1 - dice.settled), 0, 300 * (1 - dice.settled)) }
    }

    Node {
        x: -1.6; eulerRotation.y: -20
        DieModel { eulerRotation: Qt.vector3d((dice.second === 2 ? 90 : 0) - 540 * (1 - dice.settled), 0, -400 * (1 - dice.settled)) }
    }
}
