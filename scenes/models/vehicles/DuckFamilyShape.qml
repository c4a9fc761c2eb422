import Vellocarta

// A duck with her ducklings in a row, walking towards -z.
Group {
    places: [[0, 0, -1.1], [0.15, 0, 0.2, 10, 0.55], [-0.15, 0, 1, -10, 0.55], [0.1, 0, 1.8, 0, 0.5]]
    colors: [ToyColors.white, "#ffdb3d", "#ffdb3d", "#ffdb3d"]

    Sphere { y: 0.6; stretch: [1, 0.9, 1.4]; sides: 6 }
    Sphere { at: [0, 1.3, -0.45]; radius: 0.36; sides: 6 }
    Box { at: [0, 1.15, -0.85]; size: [0.3, 0.14, 0.4]; color: ToyColors.orange }
}
