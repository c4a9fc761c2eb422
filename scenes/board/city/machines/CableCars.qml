import QtQuick
import QtQuick3D
import Vellocarta

// The two cabins of the cableway: one climbs while the other comes down.
Machine {
    id: machine

    // From 1 to -1 and back, as the cabins change ends.
    readonly property real travel: Math.sin(machine.seconds * 0.6 + 0.5)

    Repeater3D {
        model: [1, -1]

        Figure {
            id: cabin

            // Which of the two ropes it hangs from.
            required property int modelData
            readonly property vector3d foot: Qt.vector3d(-4.4 + 0.55 * cabin.modelData, 3.9, 5.5 + 0.7 * cabin.modelData)

            position: cabin.foot.plus(Qt.vector3d(8.8, 6.4, -6.8).times(0.5 - 0.35 * cabin.modelData * machine.travel))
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
