import QtQuick
import QtQuick3D
import Vellocarta

// The aeroplane, which takes off from the runway and circles above it.
Machine {
    id: machine

    // 0 on the ground, 1 once it has climbed.
    property real airborne: machine.running ? 1 : 0

    Behavior on airborne { NumberAnimation { duration: 4000; easing.type: Easing.InOutSine } }

    Node {
        z: 0.6
        Spin on eulerRotation.y { seconds: 8; clockwise: false; alwaysRunToEnd: true; running: machine.running }

        Figure {
            position: Qt.vector3d(0, 1.7 + 6.5 * machine.airborne, 3)
            eulerRotation.x: -18 * machine.airborne

            Group {
                color: Tone.white

                Sphere { at: [3.5, 0.42, 0]; radius: 0.72; sides: 8; stretch: [1.3, 0.8, 1]; color: Tone.navy }
                Box { y: 0.2; size: [0.32, 0.34, 2.2]; grid: [7, 1, 1]; spacing: [0.7, 0, 0]; color: Tone.navy }
                Lathe { profile: [[0, -5.2], [0.5, -4.6], [1.12, -2], [1.12, 3], [0.8, 4.3], [0, 5]]; turn: [0, 0, -90]; sides: 10 }
                Extrusion { outline: [[-2.6, 0.7], [-4.6, 0.4], [-5.3, 3.2], [-4.4, 3.2]]; depth: 0.25; color: Tone.red }
                Group {
                    mirror: "z"

                    Slab { y: -0.5; outline: [[1.8, 0], [-1, 5], [-1.9, 5], [-1, 0]]; height: 0.25; color: Tone.blue }
                    Slab { y: 0.2; outline: [[-3.4, 0], [-4.7, 2.1], [-5.3, 2.1], [-4.8, 0]]; height: 0.18; color: Tone.blue }
                    Cylinder { at: [0.6, -0.95, 2.2]; radius: 0.42; topRadius: 0.52; height: 1.5; sides: 8; centered: true; turn: [0, 0, -90]; color: Tone.red }
                }
                Box { y: -1.7; size: [0.5, 0.7, 0.3]; places: [[3, 0, 0], [-0.6, 0, 0.7], [-0.6, 0, -0.7]]; color: Tone.ink }
            }
        }
    }
}
