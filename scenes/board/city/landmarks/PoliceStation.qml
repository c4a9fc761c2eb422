import Vellocarta

// The police station, with its badge, its beacon and two patrol cars.
Group {
    Group {
        at: [-2.6, 0, -2.6]
        turn: [0, 45, 0]

        Sphere { at: [0, 10.2, 0.6]; radius: 1.2; dome: true; stretch: [1, 1.3, 1]; sides: 10; grid: [2, 1, 1]; spacing: [2.6, 0, 0]; colors: [Tone.red, "#4aa8ff"]; glow: 0.6 }
        Group {
            z: 0.6

            GoldStar { at: [0, 6.9, 4.35]; radius: 1.3; points: 6; waist: 0.58; glow: 0.5 }
            Extrusion { at: [0, 6.8, 4]; outline: [[0, 2.2], [-1.9, 1.6], [-1.8, -0.6], [0, -2.2], [1.8, -0.6], [1.9, 1.6]]; depth: 0.5; color: Tone.navy }
            Box { at: [0, 3.2, 4.6]; size: [5, 0.4, 1.8]; color: Tone.navy }
            Casement { at: [0, 0.2, 4]; width: 3; height: 2.6; frame: Tone.navy; glass: Tone.paleGlass }
            Box { y: 9.6; size: [6.4, 0.6, 8.4]; color: Tone.navy }
            Box { size: [5.8, 9.6, 8]; color: Tone.white }
        }
        Cone { at: [-5.6, 6.6, -1]; radius: 0.35; height: 6; sides: 4; color: Tone.steel }
        RoofUnit { at: [5.4, 6.7, 0] }
        FlatRoof { y: 6.6; width: 15.4; depth: 6.6; color: Tone.navy }
        Box { y: 3.1; size: [0.81, 0.6, 6.7]; grid: [19, 1, 1]; spacing: [0.815, 0, 0]; colors: [Tone.navy, Tone.white] }
        Storeys { width: 15.4; height: 6.6; depth: 6.6; columns: 6; sideColumns: 2; rows: 2; firstSill: 1; rowHeight: 3.3; color: "#8db8ee" }
    }
    Group {
        places: [[-0.6, 0, 8, 80], [8, 0, 0, 10]]

        Box { at: [0.32, 1.85, -0.3]; size: [0.6, 0.3, 0.45]; color: Tone.red; glow: 1 }
        Box { at: [-0.32, 1.85, -0.3]; size: [0.6, 0.3, 0.45]; color: Tone.blue; glow: 1 }
        Box { y: 0.45; size: [2.1, 0.5, 1.9]; color: Tone.navy }
        ParkedCar { scale: 1.15; color: Tone.white }
    }
    Cone { radius: 0.4; height: 1.1; sides: 6; places: [[6, 0, 8.6], [7.6, 0, 7.6], [8.6, 0, 6]]; color: Tone.orange }
    Islander { at: [3.6, 0, 4.2]; color: Tone.navy }
    PineTree { places: [[-8.6, 0, -8.6], [-9, 0, -5, 0, 0.7], [-5, 0, -9, 0, 0.7]] }
    CornerPlot { color: Tone.concrete }
}
