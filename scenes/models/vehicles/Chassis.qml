import QtQuick
import Vellocarta

// What every road vehicle has: a shadow, wheels, a body in its colour and lamps. It is 2 wide and faces -z.
Group {
    id: chassis

    property real length: 4.2
    property real bodyHeight: 0.85

    // The road is all one colour, so the shadow can be a plain patch, which costs no blending.
    Box { y: 0.09; size: [2.5, 0, chassis.length + 0.5]; round: 0.7; roundSteps: 2; color: "#5f6885" }
    Box { y: 0.35; size: [2, chassis.bodyHeight, chassis.length]; bevel: 0.25 }
    Group {
        mirror: "x"
        Cylinder {
            at: [0.86, 0.45, chassis.length / 2 - 0.9]; turn: [0, 0, 90]; mirror: "z"
            radius: 0.45; height: 0.4; sides: 8; centered: true; color: ToyColors.tyre
            Lathe { y: -0.21; profile: [[0, 0], [0.24, 0]]; sides: 8; color: ToyColors.white }
        }
        Box { at: [0.55, 0.65, -chassis.length / 2 - 0.01]; size: [0.4, 0.26, 0]; color: ToyColors.lamp; glow: 1 }
        Box { at: [0.55, 0.68, chassis.length / 2 + 0.01]; turn: [0, 180, 0]; size: [0.4, 0.2, 0]; color: ToyColors.coral; glow: 1 }
    }
}
