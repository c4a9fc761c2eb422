import QtQuick3D
import Vellocarta

// The rocket, which hops off its pad on a flame and lands again.
Machine {
    id: machine

    readonly property real hopSeconds: 8

    Node {
        position: Qt.vector3d(-1, 1, -2)
        Sway on y { from: 1; to: 5.5; seconds: machine.hopSeconds; running: machine.running }

        Figure {
            Group {
                Roundel { at: [0, 8.2, 1.86]; radius: 0.6; height: 0.4; sides: 10; color: Tone.paleGlass }
                Roundel { at: [0, 8.2, 1.75]; radius: 0.88; height: 0.5; sides: 10; color: Tone.slate }
                Lathe { profile: [[1.65, 10], [1, 12], [0, 13.6]]; sides: 14; color: Tone.red }
                Lathe { profile: [[0, 1.6], [1.3, 1.6], [1.9, 4], [2, 7], [1.65, 10]]; sides: 14; color: Tone.white }
                Cylinder { y: 5; radius: 2; topRadius: 2.02; height: 0.6; sides: 14; color: Tone.navy }
                Cylinder { y: 0.7; radius: 1.2; topRadius: 0.7; height: 0.9; sides: 10; color: Tone.slate }
                Extrusion { outline: [[1.3, 2], [2.7, 1.2], [3.2, 0], [3.4, 2.6], [1.8, 4.8]]; depth: 0.35; turn: [0, 45, 0]; ring: 4; color: Tone.red }
            }
        }
        Figure {
            y: 0.7
            scale: Qt.vector3d(1, 0.05, 1)
            Sway on scale.y { from: 0.05; to: 1; seconds: machine.hopSeconds; running: machine.running }

            Lathe { profile: [[0, -4.6], [0.8, -2.6], [1.25, -1], [0.9, 0]]; sides: 8; stripes: [Tone.orange, Tone.yellow]; glow: 1 }
        }
    }
}
