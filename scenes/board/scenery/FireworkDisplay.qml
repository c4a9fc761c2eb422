pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// Rockets in one colour that burst around the origin for as long as it exists.
Node {
    id: display

    property color color

    Behaviour { type: "AudioSource"; property real volume: 0.45 }
    Behaviour { type: "Firework"; property var clips: ["Firework1", "Firework2", "Firework3"] }

    Playhead { id: volley; duration: 3.4; looping: true }

    Repeater3D {
        model: Scene.drawn ? [Qt.vector3d(-9, 3, 0), Qt.vector3d(9, -4, 6)] : []

        Skyrocket {
            required property int index
            required property vector3d modelData

            position: modelData
            scale: Qt.vector3d(1.5, 1.5, 1.5)
            color: display.color
            // The place sets the beat, so that neighbours do not fire together.
            progress: (volley.progress + index / 2 + Math.abs(display.scenePosition.x) * 0.137) % 1 * 1.25
        }
    }
}
