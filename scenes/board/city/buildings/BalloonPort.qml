import Vellocarta

// A meadow with a launch pad, a wind sock and the pilots' hut.
Group {
    Group {
        at: [-4.8, 0, -5.8]

        GableRoof { y: 2.6; width: 4; depth: 4; rise: 1.6; eaves: 0.4; courses: 2; color: Tone.blue; gable: Tone.white }
        Storeys { width: 4; height: 2.6; depth: 4; columns: 1; sideColumns: 1; firstSill: 0.8; windowHeight: 1.2; color: Tone.white }
    }
    Group {
        at: [-6.2, 0, 5.6]

        Cylinder { at: [0, 4.2, 0]; radius: 0.45; topRadius: 0.2; height: 2; sides: 6; turn: [0, 0, -100]; color: Tone.orange }
        Box { size: [0.14, 4.6, 0.14]; color: Tone.white }
    }
    Group {
        at: [1, 0, 1]

        Sphere { at: [3.6, 0.4, 0]; radius: 0.45; dome: true; sides: 6; ring: 6; color: Tone.sand }
        Lathe { y: 0.43; profile: [[3, 0], [2.5, 0]]; sides: 16; color: Tone.white }
        Cylinder { radius: 4.4; height: 0.4; sides: 16; color: Tone.wood }
    }
    Cylinder { radius: 0.4; height: 1.3; bevel: 0.15; sides: 6; places: [[-1.6, 0, -6.4], [-0.7, 0, -6.8]]; color: Tone.red }
    Islander { places: [[-3.4, 0, 6], [5.4, 0, 6.4]]; colors: [Tone.purple, Tone.yellow] }
    RoundTree { at: [5.8, 0, -6.6] }
    Railing { z: 8.2; length: 14; posts: 8; height: 0.7 }
    Plot { color: Tone.lawn }
}
