import Vellocarta

// A pickup loaded with oranges.
Chassis {
    length: 4.4; color: "#7f9fe8"

    Box { at: [0, 1.2, -0.65]; size: [1.7, 0.75, 1.6]; taper: [0.9, 0.7]; color: ToyColors.glass }
    Box { at: [0, 1.93, -0.65]; size: [1.65, 0.16, 1.3]; round: 0.25; roundSteps: 1 }
    Box { at: [0, 1.15, 1.15]; size: [1.8, 0.45, 1.8]; color: ToyColors.wood }
    Sphere { at: [0, 1.6, 1.15]; radius: 0.42; sides: 6; dome: true; grid: [2, 1, 2]; spacing: [0.8, 0, 0.8]; color: ToyColors.orange }
}
