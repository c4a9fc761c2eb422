import Vellocarta

// A canvas high-top, caught in mid-stride.
Group {
    y: 0.25; turn: [-6, 0, 0]; scale: 0.92; color: ToyColors.white

    Box { size: [2.6, 0.75, 5.6]; round: 1.25; roundSteps: 5; bevel: 0.2 }
    Box { y: 0.32; size: [2.66, 0.13, 5.66]; round: 1.28; roundSteps: 5; color: ToyColors.ink }
    Sphere { at: [0, 0.7, -1.55]; radius: 1; stretch: [1.22, 1.05, 1.18]; dome: true; sides: 18 }
    Group {
        color: "white"; tinted: true
        Extrusion {
            y: 0.3; turn: [0, -90, 0]; outline: [[-1.9, 0], [2.65, 0], [2.5, 2.6], [0.3, 3], [-0.3, 2], [-1.9, 1.35]]
            depth: 2.3; bevel: 0.55; bevelSteps: 3; round: 0.6
        }
        Cylinder { at: [0, 0.7, 1.45]; radius: 1.22; topRadius: 1.12; height: 3.3; sides: 18 }
    }
    Torus { at: [0, 4, 1.45]; radius: 1; thickness: 0.24; sides: 18 }
    Cylinder { at: [0, 4, 1.45]; radius: 0.9; height: 0.04; color: ToyColors.ink }
    Blob { at: [0, 3.65, 0.3]; turn: [8, 0, 0]; stretch: [0.72, 1.05, 0.22]; sides: 14 }
    Tube {
        path: [[-0.72, -0.2, 0], [-0.4, 0.08, 0], [0.4, 0.08, 0], [0.72, -0.2, 0]]; radius: 0.14; sides: 6; rounded: true
        places: [[0, 2.05, -1], [0, 2.35, -0.5], [0, 2.8, -0.15]]
    }
    Tube { path: [[0, 3.2, -0.1], [0.9, 3.9, -0.4], [1.5, 3.2, -0.5], [0, 3.15, -0.15], [1.1, 2.4, -0.7]]; radius: 0.12; sides: 6; smooth: 2; rounded: true; mirror: "x" }
    Extrusion {
        at: [1.14, 2, 1.45]; turn: [0, -90, 0]; depth: 0.3; scale: 0.85; mirror: "x"; color: ToyColors.gold
        outline: [[0.35, 1], [-0.55, -0.12], [-0.05, -0.12], [-0.35, -1], [0.55, 0.2], [0.05, 0.2]]
    }
}
