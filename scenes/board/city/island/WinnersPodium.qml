import Vellocarta

// The podium on which the winner's token stands, seen from +z.
Group {
    GoldStar { at: [0, 2.4, 3.5]; radius: 1 }
    Cylinder { y: 3.5; radius: 3.9; height: 0.5; sides: 20; color: Tone.gold }
    Cylinder { radius: 3.5; height: 3.5; sides: 20; color: Tone.white }
    Cylinder { radius: 5.4; height: 1.2; sides: 20; color: Tone.red }
    Cylinder { radius: 6.8; height: 0.6; sides: 20; color: Tone.white }
    Pennant { at: [9, 0, 0]; height: 5.4; scale: 1.3; ring: 2; colors: [Tone.gold] }
    Islander { places: [[-6, 0, 6.6], [-7.6, 0, 4.4], [-4.6, 0, 8], [6.2, 0, 6], [7.8, 0, 4.6], [4.8, 0, 8.4]]; colors: Tone.festive }
    Cylinder { y: 0.06; radius: 11; height: 0; sides: 24; color: Tone.paving }
}
