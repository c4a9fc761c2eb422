pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// A cheer in the owner's colour over a square that was bought or upgraded. Its origin is on the ground.
Node {
    id: effect

    property color color: "white"

    function play() { head.start() }

    Playhead { id: head; duration: 1.8 }

    WhenDrawn {
        wanted: head.playing

        Node {
            Ripple { y: 0.7; radius: 14; progress: head.progress * 1.8; tint: ToyColors.vivid(effect.color) }
            Burst {
                look: Burst.Confetti; progress: head.progress
                count: 70; color: effect.color; motley: 0.25; size: 0.8; reach: Qt.vector3d(17, 9, 17); rise: 22; fall: 12
            }
            Burst {
                look: Burst.Star; progress: head.progress
                count: 16; color: ToyColors.gold; size: 1.6; reach: Qt.vector3d(15, 7, 15); scatter: 0.3; rise: 20; fall: 4
            }
        }
    }
}
