pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// The two cabins of the cableway: one climbs while the other comes down.
Machine {
    id: machine

    // From 0 to 1 and back, as the cabins change ends.
    property real travel

    Sway on travel { from: 0; to: 1; seconds: 10; running: machine.running }

    Repeater3D {
        model: [1, -1]

        Figure {
            id: cabin

            // Which of the two ropes it hangs from.
            required property int modelData
            // 0 at the chalet, 1 at the peak.
            readonly property real climbed: 0.5 + 0.68 * cabin.modelData * (machine.travel - 0.5)

            position: Qt.vector3d(-4.4 + 0.55 * cabin.modelData + 8.8 * cabin.climbed, 3.9 + 6.4 * cabin.climbed,
                                  5.5 + 0.7 * cabin.modelData - 6.8 * cabin.climbed)
            eulerRotation.y: 38
            tint: cabin.modelData > 0 ? Tone.red : Tone.yellow

            Group {
                Box { y: -0.8; size: [0.14, 0.9, 0.14]; color: Tone.ink }
                Box { y: -1.05; size: [1.8, 0.3, 1.4]; taper: [0.7, 0.7]; tinted: true }
                Box { y: -1.7; size: [1.6, 0.65, 1.2]; color: Tone.paleGlass }
                Box { y: -2.4; size: [1.4, 0.7, 1.1]; taper: [1.25, 1.25]; tinted: true }
            }
        }
    }
}
