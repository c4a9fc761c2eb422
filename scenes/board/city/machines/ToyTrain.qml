import QtQuick3D
import Vellocarta

// The train that circles the railway station.
Machine {
    id: machine

    Figure {
        eulerRotation: Qt.vector3d(0, -22, 0)
        Spin on eulerRotation.y { from: -22; seconds: 9; running: machine.running }

        Group {
            Group {
                at: [0, 0.3, 6.3]

                Sphere { radius: 0.42; sides: 6; places: [[-1, 3.3, 0], [-0.2, 3.9, 0, 0, 1.4]]; color: Tone.white; glow: 0.6 }
                Cylinder { at: [-1.2, 1.8, 0]; radius: 0.25; topRadius: 0.5; height: 1; sides: 8; color: Tone.ink }
                Cylinder { at: [-1.75, 1.3, 0]; radius: 0.55; height: 0.3; sides: 8; centered: true; turn: [0, 0, 90]; color: Tone.gold }
                Cylinder { at: [-0.6, 1.3, 0]; radius: 0.75; height: 2.3; sides: 10; centered: true; turn: [0, 0, 90]; color: Tone.red }
                Box { at: [1.05, 2.4, 0]; size: [1.9, 0.25, 1.9]; color: Tone.ink }
                Box { at: [1.05, 1.6, 0]; size: [0.8, 0.6, 1.66]; color: Tone.paleGlass }
                Box { at: [1.05, 0.6, 0]; size: [1.4, 1.8, 1.6]; color: Tone.red }
                Box { y: 0.3; size: [4.1, 0.35, 1.5]; color: Tone.ink }
                Roundel { y: 0.45; radius: 0.48; height: 1.75; sides: 8; grid: [3, 1, 1]; spacing: [1.15, 0, 0]; color: Tone.gold }
            }
            Group {
                places: [[0, 0, 0, 38], [0, 0, 0, 73]]
                colors: [Tone.teal, Tone.yellow]

                Group {
                    at: [0, 0.3, 6.3]

                    Box { y: 2.1; size: [3.5, 0.35, 1.8]; taper: [0.95, 0.6]; color: Tone.white }
                    Box { y: 1.25; size: [0.65, 0.6, 1.66]; grid: [3, 1, 1]; spacing: [1, 0, 0]; color: Tone.navy }
                    Box { y: 0.45; size: [3.3, 1.65, 1.6] }
                    Roundel { at: [1, 0.38, 0]; radius: 0.4; height: 1.7; sides: 6; mirror: "x"; color: Tone.ink }
                }
            }
        }
    }
}
