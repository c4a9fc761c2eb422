import Vellocarta

// A boat under sail.
BoatHull {
    color: "#3f6fbf"

    Box { at: [0, 1.4, 0.8]; size: [1.7, 0.7, 3]; taper: [0.85, 0.85]; color: ToyColors.white }
    Group {
        at: [0, 1.4, -1]
        Box { size: [0.2, 10, 0.2]; color: ToyColors.wood }
        Group {
            turn: [0, -68, 0]
            Extrusion { outline: [[0.2, 1.3], [5.2, 1.3], [3.2, 6], [0.2, 9.8]]; depth: 0.1; color: ToyColors.white; glow: 0.4 }
            Extrusion { outline: [[0.2, 2.6], [4.65, 2.6], [4.2, 3.7], [0.2, 3.7]]; depth: 0.16; color: ToyColors.coral }
        }
        Extrusion { turn: [0, -82, 0]; outline: [[-0.3, 1], [-0.2, 8.6], [-4.2, 0.4]]; depth: 0.1; color: ToyColors.gold; glow: 0.3 }
    }
}
