import Vellocarta

// A duckling that takes no chances and swims in a lifebuoy.
Group {
    color: "#ffdb3d"
    Torus { y: 0.7; radius: 1.85; thickness: 0.7; sides: 3; sweep: 45; tubeSides: 10; ring: 4; color: "white"; tinted: true }
    Torus { y: 0.7; turn: [0, 45, 0]; radius: 1.85; thickness: 0.7; sides: 3; sweep: 45; tubeSides: 10; ring: 4; color: ToyColors.white }
    Blob { at: [0, 1.8, 0.2]; stretch: [1.6, 1.4, 1.85] }
    Tube { path: [[0, 1.9, 1.1, 0.95], [0, 2.3, 2, 0.6], [0, 3.2, 2.35, 0.16]]; smooth: 2; sides: 10; rounded: true }
    Blob { at: [1.5, 2.1, 0.4]; turn: [-22, 8, 18]; stretch: [0.35, 0.7, 1.15]; sides: 12; mirror: "x"; color: "#ffc425" }
    Group {
        at: [0, 4.05, -0.55]
        Sphere { radius: 1.38; sides: 20 }
        Blob { at: [0, -0.22, -1.4]; turn: [10, 0, 0]; stretch: [0.75, 0.24, 0.72]; sides: 14; color: ToyColors.orange }
        Blob { at: [0, -0.5, -1.25]; turn: [-12, 0, 0]; stretch: [0.6, 0.2, 0.6]; sides: 12; color: "#f0701e" }
        BeadEye { at: [0.62, 0.32, -1.16]; turn: [12, -28, 0]; scale: 0.25; mirror: "x" }
        Blob { at: [0.98, -0.22, -0.92]; turn: [-8, -47, 0]; stretch: [0.28, 0.2, 0.08]; sides: 8; mirror: "x"; color: ToyColors.blush }
        Group { y: 1.1; turn: [35, 0, 0]; Blob { y: 0.45; stretch: [0.15, 0.5, 0.18]; sides: 8; ring: 3; ringAxis: "x"; ringSweep: -70 } }
    }
}
