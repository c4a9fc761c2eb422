import Vellocarta

// The island's bus.
Chassis {
    length: 5.4; bodyHeight: 1; color: "#35b6c4"

    Box { y: 1.3; size: [1.84, 0.8, 5.1]; color: ToyColors.glass }
    Box { y: 1.3; size: [1.9, 0.8, 0.16]; grid: [1, 1, 5]; spacing: [0, 0, 1.2]; color: ToyColors.white }
    Box { y: 2.1; size: [2, 0.4, 5.3]; bevel: 0.18; color: ToyColors.white }
    Box { y: 2.5; size: [1, 0.12, 0.9]; grid: [1, 1, 2]; spacing: [0, 0, 2] }
}
