import Vellocarta

// The start: the town hall with its golden dome, on a square with flags.
Group {
    Group {
        at: [-2.5, 0, -2.5]
        turn: [0, 45, 0]

        Pennant { y: 16.6; height: 2.6 }
        Lathe { y: 12.4; profile: [[2.5, 0], [2.6, 1.2], [1.8, 2.7], [0.4, 3.6], [0, 4.8]]; sides: 12; color: Tone.gold }
        Box { y: 12; size: [5.4, 0.45, 5.4]; color: Tone.white }
        Group {
            at: [0, 10.3, 2.3]
            ring: 4

            Extrusion { z: 0.14; outline: [[-0.1, -0.1], [0.7, -0.1], [0.7, 0.1], [0.1, 0.1], [0.1, 1], [-0.1, 1]]; depth: 0.04; color: Tone.ink }
            Roundel { radius: 1.25; color: Tone.white }
        }
        Box { size: [4.6, 12, 4.6]; color: "#ffd79a" }
        Group {
            z: 3.6

            GableRoof { y: 5.4; width: 7; depth: 3.6; rise: 1.8; eaves: 0.3; courses: 2; color: Tone.teal; gable: Tone.white }
            Cylinder { at: [0, 0.5, 1.3]; radius: 0.36; height: 4.9; sides: 8; grid: [4, 1, 1]; spacing: [2, 0, 0]; color: Tone.white }
            Arch { at: [0, 0.5, -0.25]; width: 2; height: 3.4; color: Tone.darkWood }
            Box { z: 0.8; size: [8.4, 0.5, 4]; taper: [0.9, 0.75]; color: Tone.stone }
        }
        HipRoof { y: 5.8; width: 16; depth: 6.4; rise: 2.2; top: [0.75, 0.1]; color: Tone.teal }
        Storeys { width: 16; height: 5.8; depth: 6.4; columns: 7; sideColumns: 2; rows: 2; firstSill: 0.9; rowHeight: 2.5; windowWidth: 1.1; windowHeight: 1.5; color: "#ffd79a" }
    }
    Fountain { at: [5.6, 0, 5.6]; scale: 0.9 }
    Pennant { places: [[-6, 0, 9.6], [-2, 0, 9.6], [9.6, 0, -2], [9.6, 0, -6]]; height: 5; colors: [Tone.blue, Tone.red, Tone.green, Tone.yellow] }
    RoundTree { places: [[-8.6, 0, -8.6], [-9, 0, -4.6, 0, 0.7], [-4.6, 0, -9, 0, 0.7]] }
    Islander { places: [[1.2, 0, 6.8], [7.4, 0, 1], [6.4, 0, 0.2, 0, 0.7]]; colors: Tone.festive }
    CornerPlot {}
}
