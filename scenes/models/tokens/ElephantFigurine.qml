import Vellocarta

// A baby elephant under a blanket, with its trunk raised.
Group {
    color: "#aab8dc"
    Blob { at: [0, 2.15, 0.65]; stretch: [1.5, 1.45, 1.75] }
    Sphere { at: [0, 2.2, 0.75]; stretch: [1.6, 1.52, 1.6]; radius: 1; dome: true; sides: 18; color: "white"; tinted: true }
    Torus { at: [0, 2.2, 0.75]; radius: 1.6; thickness: 0.11; sides: 18; tubeSides: 5; color: ToyColors.gold }
    Cylinder {
        z: 0.5; radius: 0.6; topRadius: 0.54; height: 1.8; bevel: 0.12; grid: [2, 1, 2]; spacing: [1.6, 0, 1.7]
        Sphere { y: 0.17; radius: 0.17; sides: 6; places: [[0, 0, -0.52], [0.32, 0, -0.42], [-0.32, 0, -0.42]]; color: ToyColors.white }
    }
    Tube { path: [[0, 2.2, 2.3, 0.12], [0, 2, 2.7, 0.1], [0, 1.3, 2.65, 0.2]]; smooth: 1; sides: 6; rounded: true }
    Group {
        at: [0, 3.7, -0.8]
        Blob { stretch: [1.35, 1.35, 1.25]; sides: 20 }
        Tube { path: [[0, -0.2, -0.7, 0.62], [0, -0.95, -1.7, 0.45], [0, -0.3, -2.5, 0.34], [0, 0.9, -2.25, 0.3]]; smooth: 2; sides: 10; rounded: true }
        Group {
            mirror: "x"
            Blob {
                at: [1.75, 0.2, 0.3]; turn: [0, -18, -10]; stretch: [1.15, 1.4, 0.25]
                Blob { z: -0.5; scale: 0.72; sides: 14; color: "#ffc2cf" }
            }
            BeadEye { at: [0.62, 0.3, -1.05]; turn: [10, -28, 0]; scale: 0.23 }
            Tube { path: [[0.6, -0.65, -0.75, 0.2], [0.8, -1, -1.2, 0.15], [0.85, -0.8, -1.6, 0.05]]; smooth: 1; color: ToyColors.white }
        }
    }
}
