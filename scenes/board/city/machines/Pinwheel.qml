import QtQuick3D
import Vellocarta

// The sign of the fair wind.
Machine {
    id: machine

    Figure {
        position: Qt.vector3d(0, 6.8, 0.8)
        eulerRotation.x: -20
        Spin on eulerRotation.z { seconds: 8; running: machine.running }

        Group {
            Sphere { z: 0.3; radius: 0.6; sides: 8; color: Tone.gold }
            Extrusion { z: 0.15; outline: [[0, 0], [0, 4.6], [-2.1, 2.1]]; depth: 0.2; ring: 4; ringAxis: "z"; colors: [Tone.teal, Tone.blue] }
            Extrusion { outline: [[0, 0], [-2.1, 2.1], [-2.4, 0]]; depth: 0.15; ring: 4; ringAxis: "z"; color: Tone.white }
        }
    }
}
