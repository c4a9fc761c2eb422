import Vellocarta

// The plain token: a little sailor, all in the player's colour.
Group {
    Lathe { profile: [[1.75, 0], [1.85, 0.6], [1.15, 1.6], [0.75, 3.1]]; smooth: 2; sides: 22; tinted: true }
    Blob { at: [1.3, 2, -0.1]; turn: [0, 0, 35]; stretch: [0.38, 0.85, 0.42]; sides: 10; mirror: "x"; tinted: true }
    Torus { y: 2.9; radius: 0.85; thickness: 0.28; sides: 16; color: ToyColors.white }
    Blob { at: [0.25, 2.4, -1]; turn: [20, 0, 25]; stretch: [0.24, 0.5, 0.14]; sides: 8; mirror: "x"; color: ToyColors.white }
    Group {
        y: 4.25
        Blob { stretch: [1.5, 1.4, 1.45]; sides: 22; color: "#ffd9b3" }
        BeadEye { at: [0.52, 0, -1.31]; turn: [0, -20, 0]; scale: 0.22; mirror: "x" }
        Blob { at: [0.9, -0.38, -1.06]; turn: [-15, -38, 0]; stretch: [0.26, 0.18, 0.08]; sides: 8; mirror: "x"; color: ToyColors.blush }
        Tube { path: [[-0.3, -0.42, -1.35], [0, -0.68, -1.31], [0.3, -0.42, -1.35]]; radius: 0.06; smooth: 2; sides: 5; color: ToyColors.ink }
        Group {
            y: 0.5; turn: [12, 0, 0]
            Cylinder { radius: 1.42; height: 0.45; sides: 22; color: ToyColors.white }
            Blob { y: 0.72; stretch: [1.72, 0.55, 1.72]; sides: 22; tinted: true }
            Sphere { y: 1.4; radius: 0.32; sides: 10; color: ToyColors.white }
        }
    }
}
