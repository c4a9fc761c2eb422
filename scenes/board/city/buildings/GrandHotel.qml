import Vellocarta

// A white hotel with a domed tower, stars over its door and palms on its drive.
Group {
    Group {
        z: -3.6

        Pennant { y: 15.4; height: 2.2; color: Tone.gold }
        Sphere { y: 13; z: 0.6; radius: 2.3; dome: true; stretch: [1, 1.15, 1]; color: Tone.green }
        Box { at: [0, 12.6, 0.6]; size: [5.6, 0.45, 8.4]; color: Tone.white }
        Emblem { at: [0, 11.3, 4.56]; text: "H"; height: 1.6; color: Tone.darkLeaf }
        Group {
            z: 0.6

            Box { at: [0, 4.2, 4.2]; size: [4.2, 0.5, 0.7]; grid: [1, 3, 1]; spacing: [0, 2.1, 0]; color: Tone.gold }
            Storeys { width: 5; height: 12.6; depth: 7.8; columns: 3; sideColumns: 0; rows: 3; firstSill: 4.6; rowHeight: 2.1; windowWidth: 0.9; windowHeight: 1.2; lights: 1; color: Tone.white }
        }
        HipRoof { y: 9.2; width: 14; depth: 7; rise: 1.8; top: [0.86, 0.6]; color: Tone.green }
        Box { y: 2.9; size: [14.25, 0.25, 7.25]; color: Tone.white }
        Storeys { width: 14; height: 9.2; depth: 7; columns: 7; rows: 4; firstSill: 1; rowHeight: 2.1; windowWidth: 1; windowHeight: 1.25; lights: 1; color: "#ffdfb5" }
    }
    Group {
        z: 2.4

        GoldStar { at: [0, 3.4, 1.56]; radius: 0.42; depth: 0; grid: [5, 1, 1]; spacing: [0.95, 0, 0]; glow: 1 }
        Box { y: 2.9; size: [5.4, 1, 3]; color: Tone.darkLeaf }
        Cylinder { at: [2.3, 0, 1.1]; radius: 0.22; height: 2.9; sides: 6; mirror: "x"; color: Tone.white }
        Casement { at: [0, 0.2, -1.5]; width: 3; height: 2.4; frame: Tone.gold; glass: Tone.lamplight }
    }
    CoconutPalm { at: [5.6, 0, 4]; mirror: "x" }
    ParkedCar { at: [2.6, 0, 6.8]; turn: [0, -90, 0]; stretch: [1, 1, 1.25]; color: Tone.ink }
    Islander { at: [-1.6, 0, 4.8]; color: Tone.red }
    Patch { z: 4; width: 2.2; depth: 6; color: Tone.red }
    Plot {}
}
