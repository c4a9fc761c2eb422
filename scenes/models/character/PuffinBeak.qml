import Vellocarta

// Half of the striped beak, pointing along -z from its root.
Group {
    Group {
        turn: [-90, 0, 0]; stretch: [0.62, 1, 1]
        Group {
            turn: [0, 180, 0]
            Lathe { profile: [[0, 0], [1.08, 0], [1.06, 0.62], [0, 0.62]]; sweep: 180; sides: 10; color: ToyColors.gold }
            Lathe { profile: [[0, 0.62], [1, 0.62], [0.92, 1.1], [0, 1.1]]; sweep: 180; sides: 10; color: ToyColors.orange }
            Lathe { profile: [[0, 1.1], [0.92, 1.1], [0.74, 1.55], [0.44, 1.95], [0, 2.25]]; sweep: 180; sides: 10; color: "#ff5a3c" }
        }
    }
}
