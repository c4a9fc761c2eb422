import Vellocarta

// A leg with its webbed foot, hanging from the hip.
Group {
    color: ToyColors.orange
    Tube { path: [[0, 0.4, 0], [0, -0.75, 0]]; radius: 0.28 }
    Slab { y: -1; outline: [[-0.4, 0.5], [0.4, 0.5], [0.8, -1.35], [-0.8, -1.35]]; round: 0.3; height: 0.24; bevel: 0.08 }
    Tube { y: -0.77; path: [[0, 0.05, 0.1], [0, 0, -1.4]]; turn: [0, -26, 0]; radius: 0.23; rounded: true; ring: 3; ringSweep: 52 }
}
