import Vellocarta

// A bubble car on its way to the beach, with a surfboard on the roof.
Group {
    scale: 0.9

    Box { y: 0.55; size: [3.2, 1.75, 5.2]; bevel: 0.7; bevelSteps: 3; round: 1.1; tinted: true }
    Box { at: [0, 1.7, 0.35]; size: [2.9, 2, 3.5]; taper: [0.85, 0.7]; round: 0.7; color: ToyColors.glass }
    Box { at: [0, 3.5, 0.35]; size: [2.7, 0.55, 2.85]; bevel: 0.26; bevelSteps: 2; round: 0.8; color: ToyColors.white }
    Group {
        mirror: "x"; color: ToyColors.white
        Tube { path: [[1.22, 2.1, -1.1], [1.03, 3.6, -0.68]]; radius: 0.12; sides: 6 }
        Tube { path: [[1.4, 2.1, 0.45], [1.22, 3.6, 0.45]]; radius: 0.12; sides: 6 }
        Tube { path: [[1.22, 2.1, 1.8], [1.03, 3.6, 1.38]]; radius: 0.12; sides: 6 }
        Group {
            at: [1.42, 0.8, 1.45]; mirror: "z"
            ToyWheel { scale: 0.8 }
            Torus { turn: [90, 90, 0]; radius: 0.95; thickness: 0.2; stretch: [1, 2, 1]; sweep: 180; sides: 8; tubeSides: 6 }
        }
        Blob {
            at: [0.92, 1.65, -2.35]; stretch: [0.48, 0.48, 0.3]; sides: 12; color: ToyColors.steel; metal: 1
            Sphere { z: -0.45; radius: 0.78; sides: 10; color: ToyColors.lamp; glow: 0.8 }
        }
        Sphere { at: [0.95, 1.55, 2.4]; radius: 0.24; sides: 8; color: ToyColors.coral }
    }
    Tube { path: [[-1.3, 0.8, 2.35], [-0.9, 0.8, 2.7], [0.9, 0.8, 2.7], [1.3, 0.8, 2.35]]; radius: 0.2; smooth: 1; rounded: true; mirror: "z"; color: ToyColors.steel; metal: 1 }
    Tube { path: [[-0.42, 1.4, -2.6], [0, 1.1, -2.63], [0.42, 1.4, -2.6]]; radius: 0.07; smooth: 2; sides: 5; color: ToyColors.ink }
    Group {
        at: [0, 4.25, 0.3]; turn: [6, 0, 0]
        Blob { stretch: [0.9, 0.2, 2.6]; color: ToyColors.gold }
        Blob { stretch: [0.24, 0.23, 2.62]; sides: 12; color: ToyColors.coral }
        Extrusion { z: 1.7; turn: [0, -90, 0]; outline: [[-0.4, 0], [0.3, 0], [0.5, 0.8]]; depth: 0.12; round: 0.15; color: ToyColors.coral }
    }
}
