import Vellocarta

// A van with a cone on its roof.
Chassis {
    color: "#8fe0cf"

    Box { at: [0, 1.1, 0.35]; size: [1.95, 1.35, 3.4]; bevel: 0.22; color: ToyColors.white }
    Box { at: [0, 1.2, -1.15]; size: [1.7, 0.95, 1.3]; taper: [0.95, 0.45]; color: ToyColors.glass }
    Box { at: [0, 1.4, 0.5]; size: [1.98, 0.6, 1.8]; color: ToyColors.glass }
    Box { at: [0, 2, 0.5]; size: [2.4, 0.14, 0.4]; grid: [1, 1, 5]; spacing: [0, 0, 0.4]; colors: [ToyColors.blush, ToyColors.white] }
    Group {
        at: [0, 2.65, 1.5]; turn: [-72, 0, 0]
        Lathe { profile: [[0, 0], [0.5, 1.5]]; sides: 8; color: "#eab770" }
        Sphere { y: 1.75; radius: 0.58; sides: 8; color: ToyColors.blush }
    }
}
