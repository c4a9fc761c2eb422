import Vellocarta

// The character at rest in one coarse mesh, for views in which it is a few pixels high.
Figure {
    detail: 0.3

    Group {
        color: ToyColors.feathers

        Box { at: [1.1, 0, -0.4]; size: [1.3, 0.4, 1.8]; mirror: "x"; color: ToyColors.orange }
        PuffinBody { y: 0.9 }
        PuffinWing { at: [1.95, 4.5, 0]; turn: [0, 0, 28]; mirror: "x" }
        PuffinHead {
            y: 6.7
            Sphere { at: [1.08, 0.22, -1.82]; radius: 0.4; sides: 4; mirror: "x" }
        }
    }
}
