import QtQuick3D
import Vellocarta

// The balloon, which rises from its pad and sinks back.
Machine {
    id: machine

    Figure {
        position: Qt.vector3d(1, 0.4, 1)
        Sway on y { from: 0.4; to: 3.4; seconds: 9; running: machine.running }

        Group {
            Lathe { profile: [[0.9, 3.2], [2.4, 5], [4, 7.2], [4.5, 9], [3.9, 11], [2.2, 12.4], [0, 12.8]]; sides: 16; stripes: [Tone.red, Tone.white, Tone.yellow, Tone.white] }
            Cylinder { y: 2.7; radius: 0.8; topRadius: 1.1; height: 0.7; sides: 8; color: Tone.navy }
            Box { at: [0.62, 1.2, 0.62]; size: [0.1, 1.6, 0.1]; ring: 4; color: Tone.darkWood }
            Box { y: 1.05; size: [1.9, 0.25, 1.9]; color: Tone.darkWood }
            Box { size: [1.4, 1.1, 1.4]; taper: [1.2, 1.2]; color: Tone.wood }
        }
    }
}
