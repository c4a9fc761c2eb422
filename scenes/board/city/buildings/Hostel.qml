import Vellocarta

// Three narrow houses in different colours, with a bed on the sign and a tent in the yard.
Group {
    Repeat {
        model: [{ x: -4.6, rows: 2, wall: "#ffd66e" }, { x: 0, rows: 3, wall: "#8fd6a0" }, { x: 4.6, rows: 2, wall: "#ffa98a" }]

        Group {
            id: house

            required property var modelData
            readonly property real height: 1.4 + 2.5 * house.modelData.rows

            at: [house.modelData.x, 0, -3.6]

            GableRoof { y: house.height; width: 4.6; depth: 8; rise: 2.6; eaves: 0.3; color: Tone.green; gable: house.modelData.wall }
            Roundel { at: [0, house.height + 0.9, 4]; radius: 0.5; sides: 8; color: Tone.white }
            Storeys { width: 4.6; height: house.height; depth: 8; columns: 2; rows: house.modelData.rows; rowHeight: 2.5; windowWidth: 1.1; windowHeight: 1.4; color: house.modelData.wall }
        }
    }
    Group {
        z: 0.5

        Emblem { at: [0, 4.3, 0.95]; icon: Emblem.Bed; height: 2; color: Tone.white }
        Box { at: [0, 3.2, 0.4]; size: [3.6, 2.2, 1]; bevel: 0.2; color: Tone.navy }
        Casement { y: 0.2; z: 0.05; width: 3; height: 2.6; glass: Tone.darkWood }
    }
    Group {
        at: [-4.8, 0, 5.4]
        turn: [0, 20, 0]

        Extrusion { z: 1.55; outline: [[-0.7, 0], [0.7, 0], [0, 1.6]]; depth: 0.02; color: Tone.ink }
        Box { size: [3.2, 2.2, 3]; taper: [0, 1]; color: Tone.orange }
    }
    Group {
        places: [[1.2, 0, 4.4], [-0.6, 0, 6, 40]]
        colors: [Tone.teal, Tone.red]

        Islander { color: Tone.white }
        Box { at: [0, 0.45, -0.42]; size: [0.6, 0.9, 0.45] }
    }
    ParkBench { at: [4.8, 0, 2.6] }
    FlowerBed { at: [4.8, 0, 7.4]; flowers: 5 }
    Patch { z: 4.6; width: 3; depth: 8.4; color: Tone.paving }
    Plot { color: Tone.lawn }
}
