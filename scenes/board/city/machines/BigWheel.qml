pragma ComponentBehavior: Bound
import QtQuick3D
import Vellocarta

// The Ferris wheel itself, with cabins that stay upright.
Machine {
    id: machine

    readonly property int cabins: 8
    readonly property real radius: 6.2
    readonly property real seconds: 20

    Node {
        position: Qt.vector3d(0, 9, -1.5)
        Spin on eulerRotation.z { seconds: machine.seconds; running: machine.running }

        Figure {
            Group {
                grid: [1, 1, 2]
                spacing: [0, 0, 1.9]

                Torus { radius: machine.radius; thickness: 0.24; tubeSides: 4; sides: 24; turn: [90, 0, 0]; color: Tone.pink }
                Torus { radius: 3.4; thickness: 0.15; tubeSides: 3; sides: 16; turn: [90, 0, 0]; color: Tone.yellow }
                Cylinder { radius: 0.15; height: machine.radius; sides: 3; ring: machine.cabins; ringAxis: "z"; color: Tone.white }
            }
        }
        MergedMesh {
            id: cabin

            Group {
                tinted: true

                Cone { y: -0.55; radius: 1; height: 0.6; sides: 6 }
                Box { y: -1.2; size: [0.15, 0.7, 0.15] }
                Cylinder { y: -1.9; radius: 0.6; topRadius: 0.95; height: 0.75; sides: 6 }
            }
        }
        Repeater3D {
            model: machine.cabins

            Model {
                id: seat

                required property int index
                readonly property real angle: 2 * Math.PI * seat.index / machine.cabins

                x: machine.radius * Math.cos(seat.angle)
                y: machine.radius * Math.sin(seat.angle)
                Spin on eulerRotation.z { seconds: machine.seconds; clockwise: false; running: machine.running }
                geometry: cabin
                materials: Paint { tint: [Tone.red, Tone.yellow, Tone.teal, Tone.purple][seat.index % 4] }
            }
        }
    }
}
