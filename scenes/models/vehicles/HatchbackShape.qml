import Vellocarta

// A small car in the colour that it is given.
Chassis {
    length: 3.9

    Box { at: [0, 1.2, 0.3]; size: [1.7, 0.7, 2.5]; taper: [0.88, 0.66]; color: ToyColors.glass }
    Box { at: [0, 1.88, 0.3]; size: [1.6, 0.16, 1.8]; round: 0.3; roundSteps: 1 }
    Box { at: [0, 1.2, 0.4]; size: [1.74, 0.7, 0.2]; taper: [0.88, 1] }
}
