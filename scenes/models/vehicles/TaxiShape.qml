import Vellocarta

// A yellow cab.
HatchbackShape {
    color: "#ffd04a"

    Box { at: [0, 2.04, 0.3]; size: [0.8, 0.3, 0.35]; color: ToyColors.white }
    Box { y: 0.75; size: [2.03, 0.2, 0.2]; grid: [1, 1, 6]; spacing: [0, 0, 0.2]; colors: [ToyColors.ink, ToyColors.white] }
}
