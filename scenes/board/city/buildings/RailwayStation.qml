import Vellocarta

// A brick station with a clock tower, inside the loop that its train runs round.
Group {
    Group {
        z: -0.6

        Cone { y: 9.6; radius: 2.5; height: 3; sides: 4; color: Tone.slate }
        Group {
            at: [0, 8.1, 1.5]
            ring: 4

            Extrusion { z: 0.14; outline: [[-0.08, -0.08], [0.6, -0.08], [0.6, 0.08], [0.08, 0.08], [0.08, 0.85], [-0.08, 0.85]]; depth: 0.04; color: Tone.ink }
            Roundel { radius: 1.1; color: Tone.white }
        }
        Box { y: 6.3; size: [3.3, 0.3, 3.3]; grid: [1, 2, 1]; spacing: [0, 3.1, 0]; color: Tone.cream }
        Box { size: [3, 9.5, 3]; color: Tone.brick }
        GableRoof { y: 3.8; width: 4.6; depth: 7.6; rise: 1.9; eaves: 0.4; turn: [0, 90, 0]; color: Tone.slate; gable: Tone.brick }
        Arch { z: 2.38; width: 1.3; height: 2.5; grid: [3, 1, 1]; spacing: [2.4, 0, 0]; ring: 2; color: Tone.glass }
        Arch { z: 2.34; width: 1.8; height: 2.8; grid: [3, 1, 1]; spacing: [2.4, 0, 0]; ring: 2; color: Tone.cream }
        Storeys { width: 7.6; height: 3.8; depth: 4.6; columns: 0; sideColumns: 1; color: Tone.brick }
    }
    Islander { places: [[-1.6, 0.4, 3.4], [1.2, 0.4, 3.7]]; colors: [Tone.yellow, Tone.teal] }
    Cylinder { radius: 5; height: 0.4; sides: 16; color: Tone.stone }
    Lathe { profile: [[5.85, 0], [5.75, 0.3], [5.6, 0]]; sides: 24; color: Tone.slate }
    Lathe { profile: [[7, 0], [6.85, 0.3], [6.75, 0]]; sides: 24; color: Tone.slate }
    Patch { x: 6.3; width: 2; depth: 0.5; layer: 2; ring: 30; color: Tone.darkWood }
    Cylinder { y: 0.03; radius: 7.6; height: 0; sides: 24; color: Tone.sand }
    PineTree { places: [[-6.5, 0, -7.4, 0, 0.75], [6.5, 0, -7.4, 20, 0.85]] }
    Bush { at: [6.5, 0, 7.4]; mirror: "x" }
    Plot { color: Tone.lawn }
}
