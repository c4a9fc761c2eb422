import QtQuick3D
import Vellocarta

// The rotors of the wind farm.
Machine {
    id: machine

    Figure {
        id: rotor
        position: Qt.vector3d(-4.2, 12, -3.8)
        Spin on eulerRotation.z { seconds: 3.3; running: machine.running }

        Group {
            color: Tone.white

            Cone { radius: 0.55; height: 0.9; sides: 8; turn: [90, 0, 0]; color: Tone.red }
            Extrusion { outline: [[-0.15, 0], [0.2, 0], [0.62, 1.3], [0.24, 3.7], [-0.15, 3.7]]; depth: 0.15; ring: 3; ringAxis: "z" }
            Extrusion { outline: [[-0.15, 3.7], [0.24, 3.7], [0.06, 4.7], [-0.15, 4.6]]; depth: 0.15; ring: 3; ringAxis: "z"; color: Tone.red }
        }
    }
    Model {
        position: Qt.vector3d(4.6, 9.36, -5.06)
        scale: Qt.vector3d(0.78, 0.78, 0.78)
        eulerRotation: Qt.vector3d(0, 0, 40)
        Spin on eulerRotation.z { from: 40; seconds: 2.6; running: machine.running }
        geometry: rotor.mesh
        materials: Paint {}
    }
}
