import QtQuick3D
import Vellocarta

// The bridge that turns over the water tower's basin.
Machine {
    id: machine

    Figure {
        position: Qt.vector3d(-0.4, 0.6, 4.2)
        eulerRotation: Qt.vector3d(0, 30, 0)
        Spin on eulerRotation.y { from: 30; seconds: 10; running: machine.running }

        Group {
            Cone { y: 1; radius: 0.4; height: 1.2; sides: 6; color: Tone.red }
            Box { y: 0.45; size: [8, 0.25, 0.8]; color: Tone.yellow }
            Box { size: [0.3, 0.45, 1.3]; grid: [6, 1, 1]; spacing: [1.2, 0, 0]; color: Tone.white }
            Cylinder { radius: 0.7; height: 1; sides: 8; color: Tone.slate }
        }
    }
}
