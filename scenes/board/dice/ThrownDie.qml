pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// A die for the tray, with the shadow that tells how high it flies.
Node {
    id: die

    // One of the keys of DieStyles.byName.
    required property string name
    // As its body's.
    readonly property real edge: 4

    Behaviour { type: "Die" }

    WhenDrawn {
        Node {
            DieModel { name: die.name; edge: die.edge * (entrance.playing ? Math.sqrt(0.1 + 0.9 * entrance.progress) : 1) }
            Playhead { id: entrance; duration: 0.15 }
            Connections {
                target: die
                function onVisibleChanged() { entrance.start() }
            }

            BlobShadow {
                // Level again, however the die is turned.
                rotation: Qt.quaternion(die.rotation.scalar, -die.rotation.x, -die.rotation.y, -die.rotation.z)
                radius: die.edge * 0.62
                altitude: die.y
            }
        }
    }
}
