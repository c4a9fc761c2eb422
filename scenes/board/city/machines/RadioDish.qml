import QtQuick3D
import Vellocarta

// The dish on the space institute's wing, which scans the sky.
Machine {
    id: machine

    Figure {
        position: Qt.vector3d(4.4, 6.6, -2.4)
        eulerRotation: Qt.vector3d(42, 20, 0)
        Sway on eulerRotation.y { from: 20; to: -50; seconds: 8; running: machine.running }

        Group {
            Sphere { y: 2.7; radius: 0.36; sides: 6; color: Tone.red }
            Tube { path: [[2.2, 0.9, 0], [0, 2.7, 0]]; radius: 0.07; sides: 3; ring: 3; color: Tone.slate }
            Lathe { profile: [[0, -0.3], [1.6, 0.1], [2.9, 1.1], [2.7, 1.15], [1.5, 0.4], [0, 0.15]]; sides: 14; color: Tone.white }
        }
    }
}
