import QtQuick3D
import Vellocarta

// The hoist that carries an engine along the gantry of the spacecraft works.
Machine {
    id: machine

    Figure {
        position: Qt.vector3d(-3.6, 8, 3.8)
        Sway on x { from: -3.6; to: 1.8; seconds: 7; running: machine.running }

        Group {
            Box { y: -0.3; size: [1.7, 1.3, 1.3]; bevel: 0.15; color: Tone.red }
            Box { y: -2; size: [0.12, 1.8, 0.12]; color: Tone.ink }
            Lathe { y: -3.7; profile: [[0.9, 0], [0.7, 0.7], [0.3, 1.1], [0.5, 1.5], [0, 1.9]]; sides: 8; color: Tone.slate }
        }
    }
}
