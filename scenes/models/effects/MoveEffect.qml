pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// Marks the token whose turn it is. Its origin is the token's underside.
WhenDrawn {
    id: effect

    property color color: "white"
    /// Whether the arrow above the token shows.
    property bool pointed: true

    Node {
        Playhead { id: beat; duration: 1.5; looping: effect.visible }

        Ripple { y: 0.85; radius: 5.4; progress: beat.progress; tint: ToyColors.vivid(effect.color) }
        Burst {
            y: 1; look: Burst.Star; steady: true; progress: beat.progress
            count: 12; color: effect.color; size: 0.9; reach: Qt.vector3d(6, 0, 6); scatter: 0.3; rise: 7
        }
        // An arrow that points down at the token.
        Figure {
            visible: effect.pointed
            y: 10 + 0.7 * Math.sin(beat.progress * 2 * Math.PI)
            tint: ToyColors.vivid(effect.color)

            Group {
                glow: 0.35
                Lathe { profile: [[0, -1.2], [1.45, 0.6], [0.6, 0.6], [0.6, 1.9], [0, 1.9]]; sides: 16; tinted: true }
                Torus { y: 0.6; radius: 1.4; thickness: 0.18; sides: 16; tubeSides: 4 }
            }
        }
    }
}
