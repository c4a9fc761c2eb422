import QtQuick
import Vellocarta

// A piggy bank with a coin halfway in.
Group {
    id: pig

    readonly property color deepPink: "#ff86a3"

    color: "#ffb3c4"
    Blob { y: 2.35; stretch: [1.95, 1.85, 2.25]; sides: 24 }
    Torus { at: [0, 2.35, 0.25]; turn: [90, 0, 0]; radius: 1; thickness: 0.07; stretch: [1.88, 6, 1.79]; sides: 24; color: "white"; tinted: true }
    Cylinder { radius: 0.42; topRadius: 0.6; height: 1.3; bevel: 0.1; grid: [2, 1, 2]; spacing: [1.9, 0, 2.1] }
    Cylinder { at: [0, 2.15, -1.95]; turn: [-90, 0, 0]; stretch: [1.2, 1, 0.95]; radius: 0.65; height: 0.75; bevel: 0.18; sides: 16; color: pig.deepPink }
    Group {
        mirror: "x"
        Blob { at: [0.28, 2.15, -2.68]; stretch: [0.13, 0.2, 0.06]; sides: 8; color: "#a8405f" }
        BeadEye { at: [0.8, 3.05, -1.84]; turn: [20, -25, 0]; scale: 0.24 }
        Lathe { at: [1.05, 3.5, -0.95]; turn: [-22, -15, -30]; stretch: [1, 1, 0.45]; profile: [[0.55, 0], [0.68, 0.5], [0, 1.3]]; smooth: 2; color: pig.deepPink }
    }
    Tube { path: [[0, 2.6, 2.1], [0, 2.7, 2.7], [0.3, 3.2, 2.7], [0.35, 3.1, 2.3], [0.1, 2.7, 2.6], [-0.2, 3, 3]]; radius: 0.12; smooth: 2; sides: 6; rounded: true; color: pig.deepPink }
    Group {
        at: [0, 4.9, 0.25]; color: ToyColors.gold; metal: 1
        Cylinder { turn: [90, 0, 0]; radius: 1; height: 0.22; centered: true; sides: 18 }
        Torus { turn: [90, 0, 0]; radius: 0.98; thickness: 0.17; sides: 18; tubeSides: 6 }
        StarShape { scale: 0.62; depth: 0.6; color: "#fff0a8" }
    }
}
