import Vellocarta

// A chubby biplane that banks above a cloud.
Group {
    Sphere { radius: 0.85; y: 0.4; places: [[0, 0.2, 0, 0, 1.25], [1, 0, 0.3], [-1, 0, -0.1, 0, 0.9], [0.1, 0, -0.95, 0, 0.7], [-0.3, 0, 1, 0, 0.75]]; color: ToyColors.white }
    Cylinder { radius: 0.16; height: 3; sides: 8; color: ToyColors.steel; metal: 1 }
    Group {
        at: [0, 3.5, -0.2]; turn: [12, 0, -12]; color: ToyColors.white
        Lathe { turn: [-90, 0, 0]; profile: [[0, -3.1], [0.35, -2.9], [1.15, 0], [1.1, 1.7], [0.85, 1.9]]; smooth: 2; sides: 16 }
        Cylinder { z: -1.45; turn: [-90, 0, 0]; radius: 1.05; height: 0.65; bevel: 0.22; sides: 16; tinted: true }
        Blob { z: -2.2; stretch: [0.36, 0.36, 0.5]; sides: 10; color: ToyColors.gold; metal: 1 }
        Group { z: -2.3; turn: [0, 0, 20]; Blob { y: 0.85; stretch: [0.26, 0.8, 0.07]; sides: 8; ring: 3; ringAxis: "z"; color: ToyColors.wood } }
        Box {
            at: [0, -0.65, -0.5]; size: [6, 0.3, 1.6]; round: 0.75; bevel: 0.12; grid: [1, 2, 1]; spacing: [0, 2.15, 0]; tinted: true
            Cylinder { x: 2.15; y: -0.02; radius: 0.45; height: 0.34; mirror: "x"; color: ToyColors.white }
        }
        Cylinder { at: [1.9, -0.5, -0.5]; radius: 0.08; height: 2.1; sides: 6; grid: [1, 1, 2]; spacing: [0, 0, 0.8]; mirror: "x"; color: ToyColors.wood }
        Blob { at: [0, 0.75, 0.5]; stretch: [0.55, 0.6, 0.85]; sides: 12; color: ToyColors.glass }
        Box { z: 2.55; size: [2.6, 0.2, 0.95]; round: 0.45; bevel: 0.08; tinted: true }
        Extrusion { at: [0, 0.1, 2.5]; turn: [0, -90, 0]; outline: [[-0.9, 0], [0.6, 0], [0.7, 1.5], [0, 1.5]]; depth: 0.2; round: 0.35; tinted: true }
        ToyWheel { at: [0.85, -1.2, -1.1]; scale: 0.4; mirror: "x" }
    }
}
