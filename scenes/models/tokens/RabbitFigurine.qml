import Vellocarta

// A rabbit in dungarees that hugs a carrot.
Group {
    color: "#f7f1ee"
    Blob { y: 1.35; stretch: [1.25, 1.45, 1.15] }
    Sphere { y: 1.45; turn: [180, 0, 0]; radius: 1; stretch: [1.36, 1.45, 1.26]; dome: true; sides: 18; color: "white"; tinted: true }
    Torus { at: [0.6, 1.45, 0]; turn: [90, 90, 0]; radius: 1.05; thickness: 0.14; stretch: [1, 1.4, 1.2]; sweep: 180; sides: 10; tubeSides: 6; mirror: "x"; color: "white"; tinted: true }
    Sphere { at: [0, 0.75, 1.4]; radius: 0.58 }
    Group {
        mirror: "x"
        Blob { at: [0.8, 0.3, -0.85]; turn: [0, -20, 0]; stretch: [0.5, 0.36, 0.9]; sides: 12 }
        Tube { path: [[1, 2.05, -0.2], [1.05, 1.7, -1], [0.45, 1.6, -1.4]]; radius: 0.3; smooth: 1; rounded: true }
    }
    Group {
        at: [0.35, 0.6, -1.5]; turn: [-6, 0, 28]
        Lathe { profile: [[0, 0], [0.2, 0.2], [0.48, 1.7], [0, 1.8]]; smooth: 1; sides: 10; color: ToyColors.orange }
        Blob { at: [0.16, 2.05, 0]; turn: [0, 0, -22]; stretch: [0.16, 0.45, 0.16]; sides: 8; ring: 3; color: ToyColors.leaf }
    }
    Group {
        at: [0, 3.45, -0.1]
        Blob { stretch: [1.38, 1.15, 1.2]; sides: 20 }
        Blob { at: [0, -0.12, -1.2]; stretch: [0.18, 0.13, 0.1]; sides: 8; color: "#ff7f9b" }
        Box { at: [0, -0.75, -1.06]; size: [0.3, 0.32, 0.08]; color: "white"; glow: 0.7 }
        Group {
            mirror: "x"
            Blob { at: [0.24, -0.38, -1.04]; stretch: [0.3, 0.23, 0.2]; sides: 10 }
            BeadEye { at: [0.58, 0.15, -1.05]; turn: [5, -24, 0]; scale: 0.22 }
            Blob { at: [0.92, -0.28, -0.82]; turn: [-12, -42, 0]; stretch: [0.25, 0.17, 0.08]; sides: 8; color: ToyColors.blush }
            Blob {
                at: [0.72, 1.85, 0.1]; turn: [5, 0, -13]; stretch: [0.48, 1.25, 0.28]; sides: 14
                Blob { z: -0.55; stretch: [0.6, 0.75, 0.6]; sides: 12; color: "#ffb9c6" }
            }
        }
    }
}
