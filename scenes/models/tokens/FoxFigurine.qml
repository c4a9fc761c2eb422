import QtQuick
import Vellocarta

// A sitting fox in a scarf, its brush curled up beside it.
Group {
    id: fox

    readonly property color socks: "#54362f"

    color: "#ff7f2a"
    Lathe { z: 0.1; profile: [[0, 0], [1.4, 0], [1.45, 1.1], [0.65, 3.3]]; smooth: 2; sides: 18 }
    Blob { at: [0, 1.8, -0.65]; turn: [17, 0, 0]; stretch: [0.62, 1.05, 0.55]; sides: 14; color: ToyColors.white }
    Tube { path: [[0.6, 1.4, -0.75, 0.28], [0.55, 0.25, -1.2, 0.33]]; rounded: true; mirror: "x"; color: fox.socks }
    Tube { path: [[0, 0.5, 1, 0.4], [-1.3, 0.7, 1.7, 0.7], [-1.95, 1.8, 1.2, 0.95], [-1.95, 2.7, 1.1, 0.82]]; smooth: 2; sides: 12 }
    Tube { path: [[-1.95, 2.7, 1.1, 0.82], [-1.95, 3.3, 1.03, 0.65], [-2.25, 4.1, 1, 0.06]]; smooth: 2; sides: 12; color: ToyColors.white }
    Group {
        color: "white"; tinted: true
        Torus { y: 2.85; radius: 0.8; thickness: 0.32; sides: 16 }
        Box { at: [0.75, 1.65, -0.85]; turn: [14, -30, 12]; size: [0.55, 1.2, 0.22]; bevel: 0.1 }
    }
    Group {
        at: [0, 4.05, -0.15]; turn: [0, 0, -6]
        Blob { stretch: [1.45, 1.2, 1.25]; sides: 20 }
        Tube { path: [[0, -0.3, -0.7, 0.62], [0, -0.38, -1.75, 0.2]]; sides: 12; rounded: true; color: ToyColors.white }
        Sphere { at: [0, -0.28, -1.9]; radius: 0.2; sides: 8; color: ToyColors.ink }
        Group {
            mirror: "x"
            Tube { path: [[0.45, -0.42, -0.5, 0.68], [1.2, -0.42, -0.35, 0.5], [1.9, -0.3, -0.1, 0.04]]; smooth: 1; sides: 10; rounded: true; color: ToyColors.white }
            BeadEye { at: [0.6, 0.25, -1.08]; turn: [10, -25, 0]; scale: 0.23 }
            Group {
                at: [0.78, 0.65, 0.05]; turn: [0, 0, -20]; stretch: [1, 1, 0.55]
                Cylinder { radius: 0.72; topRadius: 0.3; height: 1.15 }
                Cone { y: 1.15; radius: 0.3; height: 0.55; color: fox.socks }
                Cone { at: [0, 0.15, -0.38]; turn: [12, 0, 0]; radius: 0.42; height: 1.05; sides: 8; color: ToyColors.cream }
            }
        }
    }
}
