import Vellocarta

// What lies inside the ring road: a lake, a wooded hill, an old quarter and a sports ground around the arena.
Group {
    DiceArena {}
    PresenterStage { z: BoardLayout.presenterPosition.z }
    WinnersPodium { z: BoardLayout.winnerPosition.z; turn: [0, 180, 0] }

    Group {
        x: 44
        mirror: "x"

        Fountain { scale: 1.3 }
        ParkBench { z: -6.4; ring: 2 }
        Islander { places: [[-5.4, 0, 1], [5.6, 0, -1.4], [9, 0, 1]]; colors: Tone.festive }
        Cylinder { y: 0.06; radius: 8; height: 0; sides: 20; color: Tone.paving }
    }

    // The lake
    Group {
        at: [38, 0, -38]

        SailingBoat { places: [[4, 0.2, -5, 30, 0.6], [7, 0.2, 10, 160, 0.5]]; colors: [Tone.red, Tone.yellow] }
        Group {
            at: [-12, 0, -9]
            turn: [0, 15, 0]

            Extrusion { outline: [[-6, 0], [-3.4, 0], [-2, 0.9], [2, 0.9], [3.4, 0], [6, 0], [2.4, 1.6], [-2.4, 1.6]]; depth: 2.2; turn: [0, 90, 0]; flat: true; color: Tone.red }
        }
        Slab { y: 0.09; outline: [[-19, -11], [-5, -10], [6, -14], [14, -4], [12, 8], [13, 21], [3, 21], [2, 4], [-6, -4], [-19, -6]]; round: 6; height: 0; color: Tone.water }
        Slab { y: 0.05; outline: [[-21, -12.6], [-5, -11.6], [6.6, -16], [16, -4.4], [13.8, 8], [14.6, 23], [1.4, 23], [0.2, 4.8], [-6.6, -2.4], [-21, -4.4]]; round: 7; height: 0; color: Tone.sand }
        RoundTree { places: [[14, 0, -14], [17, 0, 4, 20, 0.9], [-3, 0, -16, 0, 0.9], [-19, 0, -16, 0, 1.1], [-5, 0, 3, 10, 0.9], [-3, 0, 24], [17.4, 0, 24, 0, 0.8], [-22, 0, 3]]; colors: [Tone.blossom, Tone.leaf, Tone.blossom] }
    }

    // The hill
    Group {
        at: [-41, 0, 41]

        Lathe { profile: [[14, -0.1], [10, 2.2], [5, 3.8], [0, 4.2]]; sides: 9; flat: true; color: "#8ccb5e" }
        Group {
            y: 3.8

            Cone { y: 3.4; radius: 3.2; height: 2.2; sides: 6; color: Tone.tile }
            Cylinder { x: 2.1; radius: 0.22; height: 3.2; sides: 4; ring: 6; color: Tone.white }
            Cylinder { radius: 2.7; height: 0.5; sides: 6; color: Tone.white }
        }
        PineTree { places: [[-8, 2, 3], [-5, 2, 8, 20, 1.2], [7, 2.2, 6], [8, 1.6, -6, 10, 0.9], [-6, 2, -7, 0, 1.1], [-12, 0, -12], [13, 0, 12, 0, 1.2], [19, 0, 8], [-3, 0, -17, 0, 1.2], [-10, 0, -21], [22, 0, 13, 0, 0.8], [5, 0, -24]]; colors: [Tone.darkLeaf, "#45a867"] }
        RoundTree { places: [[20, 0, -3], [3, 0, -19, 0, 0.8], [-13, 0, -27]] }
    }

    // The old quarter
    Group {
        at: [41, 0, 41]

        Cottage { places: [[-22, 0, 11], [-8, 0, 11], [11, 0, -9, 90], [11, 0, -24, 90], [-4, 0, -17, 90]]; colors: [Tone.cream, "#ffd9c2", Tone.white] }
        Cottage { floors: 2; places: [[-15, 0, 11], [11, 0, -16.5, 90], [7, 0, 7, 45], [-17, 0, -3]]; colors: ["#ffe49a", "#cde8f5", "#ffc9b8", Tone.cream]; roof: Tone.brick }
        Group {
            at: [-3, 0, -3]

            Parasol { x: 2.6; ring: 3; stripe: Tone.orange }
            Cylinder { y: 0.06; radius: 6; height: 0; sides: 16; color: Tone.paving }
        }
        RoundTree { places: [[-0.5, 0, 12.5, 0, 0.9], [12.5, 0, -1, 0, 0.9], [-23, 0, -4, 0, 0.8], [-5, 0, -25, 0, 0.9]] }
        Patch { at: [-10, 0, 4]; width: 32; depth: 3; color: Tone.paving }
        Patch { at: [3.5, 0, -15]; width: 3; depth: 41; color: Tone.paving }
    }

    // The sports ground
    Group {
        at: [-37, 0, -44]

        Tube { path: [[12, 0, -2.2], [12, 2, -2.2], [12, 2, 2.2], [12, 0, 2.2]]; radius: 0.16; sides: 4; mirror: "x"; color: Tone.white }
        Islander { places: [[-4, 0, 2], [-8, 0, -3], [2, 0, -2], [6, 0, 3]]; colors: [Tone.red, Tone.red, Tone.blue, Tone.blue] }
        Slab { y: 0.09; outline: [[-12, -7], [12, -7], [12, 7], [-12, 7]]; holes: [[[-11.7, -6.7], [-0.15, -6.7], [-0.15, 6.7], [-11.7, 6.7]], [[11.7, -6.7], [0.15, -6.7], [0.15, 6.7], [11.7, 6.7]]]; height: 0; color: Tone.white }
        Lathe { y: 0.09; profile: [[2.8, 0], [2.5, 0]]; sides: 16; color: Tone.white }
        Patch { width: 3.25; depth: 16; grid: [8, 1, 1]; spacing: [3.25, 0, 0]; colors: ["#6fbf55", "#7fca60"] }
        Cottage { places: [[-14, 0, 17, -90], [-14, 0, 29, -90]]; colors: [Tone.white, "#ffe49a"] }
        RoundTree { places: [[-14, 0, 23, 0, 0.8], [-3, 0, 15], [-2, 0, 22, 0, 1.2], [-4, 0, 30, 0, 0.9], [19, 0, -8], [20, 0, 9, 0, 0.9], [-17, 0, 9]]; colors: [Tone.leaf, "#86c94a", "#f5b445"] }
    }

    Patch { z: 44; width: 4; depth: 30; ring: 4; color: Tone.paving }
    Slab { y: -0.02; outline: [[-59, -59], [59, -59], [59, 59], [-59, 59]]; holes: [[[-26, -26], [26, -26], [26, 26], [-26, 26]]]; round: 7; height: 0; color: Tone.grass }
}
