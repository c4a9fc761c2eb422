import QtQuick
import "Ovals.js" as Ovals
import Vellocarta

// A hill town on three terraces above a beach, built from the board's own buildings.
Group {
    FerrisWheel { at: [-46, 3.15, 12]; scale: 1.4 }
    CoffeeHouse { at: [-25, 3.3, 22]; turn: [0, -10, 0] }
    Cinema { at: [-8, 3.3, 24] }
    CornerShop { at: [9, 3.3, 24] }
    Restaurant { at: [26, 3.3, 21]; turn: [0, 10, 0] }
    Cottage { floors: 2; places: [[41, 3, 17, 20], [48, 3, 11, 35, 1.1], [55, 3, 3, 40]]; colors: [Tone.cream, Tone.blossom, Tone.paleGlass] }

    GrandHotel { at: [-23, 13.3, -2] }
    Observatory { at: [26, 13.3, -3] }
    Cottage { floors: 2; places: [[-9, 13, 6, -10], [-1.5, 13, 7, 0, 0.9], [6, 13, 7, 5, 1.1], [13, 13, 5, 15, 0.9], [38, 13, -8, 30]]; colors: [Tone.white, Tone.lamplight, Tone.blossom, Tone.cream] }
    TownHall { at: [2, 23.3, -13]; turn: [0, -45, 0]; scale: 1.1 }

    RoundTree { scale: 1.5; places: [[-16, 23, -12], [19, 23, -13, 0, 0.9], [-35, 13, -2], [-39, 13, -9, 0, 0.8], [34, 13, 1, 0, 0.7], [60, 3, -4], [-61, 3, 2], [36, 3, 25, 0, 0.7]]; colors: [Tone.leaf, Tone.blossom, Tone.darkLeaf] }
    PineTree { scale: 1.6; places: [[-20, 23, -18], [-12, 23, -22, 0, 1.2], [22, 23, -19, 0, 1.1], [-42, 13, -14], [43, 13, -15]] }
    CoconutPalm { scale: 1.6; places: [[-66, 1, 16, 160], [-60, 1, 24, 200, 0.8], [-36, 1, 37, 150, 0.8], [60, 1, 24, 0], [55, 1, 29, 60, 0.8], [18, 1, 41, 0, 0.8]] }
    Group {
        places: [[-46, 1, 34], [-24, 1, 42], [-14, 1, 44], [7, 1, 44], [27, 1, 41], [42, 1, 36]]

        Parasol { scale: 1.4 }
        Lounger { x: 2; scale: 1.3; color: Tone.teal }
    }
    Lighthouse { at: [76, 0, 8] }

    BackdropTerrace { z: -17; outline: Ovals.wavy(28, 17); height: 23 }
    BackdropTerrace { z: -11; outline: Ovals.wavy(47, 25); height: 13 }
    BackdropTerrace { outline: Ovals.wavy(67, 38); height: 3 }
    Slab { y: -1; outline: Ovals.wavy(78, 50); height: 2; bevel: 0.9; color: Tone.sand }
}
