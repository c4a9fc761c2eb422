import Vellocarta

// A night-blue bar with a giant cocktail on its roof.
Group {
    Group {
        z: -2.6

        Group {
            at: [-1.4, 4.7, 0]

            Roundel { at: [-2.6, 6.6, 0.6]; radius: 1.2; height: 0.3; sides: 10; stripes: ["#ffe36b", Tone.yellow] }
            Tube { path: [[0.3, 5, 0], [1.5, 8, 0], [2.9, 8.4, 0]]; radius: 0.17; sides: 5; color: Tone.teal }
            Sphere { at: [0.6, 6.3, 1]; radius: 0.6; sides: 8; color: Tone.red }
            Lathe { profile: [[0.3, 3.1], [2.65, 5.9], [0, 5.9]]; sides: 14; color: Tone.pink; glow: 0.35 }
            Lathe { profile: [[1.7, 0], [0.25, 0.5], [0.22, 3], [0.4, 3.2], [0, 3.2]]; sides: 10; color: "#dff6ff" }
            Lathe { profile: [[2.6, 5.8], [3.05, 6.4], [2.85, 6.4], [2.5, 5.9]]; sides: 14; color: "#dff6ff" }
        }
        RoofUnit { at: [4, 4.7, -2.4] }
        FlatRoof { y: 4.6; width: 12; depth: 9; color: Tone.yellow; deck: Tone.slate }
        Box { y: 3.8; size: [12.15, 0.2, 9.15]; color: Tone.pink; glow: 1 }
        Casement { at: [-1.7, 1.3, 4.5]; width: 6.4; height: 1.9; lights: 4; frame: Tone.ink; glass: Tone.lamplight }
        Box { at: [-1.7, 1, 4.9]; size: [7, 0.22, 0.9]; color: Tone.wood }
        Arch { at: [3.9, 0, 4.58]; width: 1.7; height: 3; color: Tone.red }
        Arch { at: [3.9, 0, 4.54]; width: 2.2; height: 3.3; color: Tone.yellow }
        Storeys { width: 12; height: 4.6; depth: 9; columns: 0; frame: Tone.ink; glass: Tone.lamplight; color: Tone.navy }
    }
    Lathe { at: [-1.7, 0, 3.6]; profile: [[0.12, 0], [0.12, 0.6], [0.42, 0.7], [0, 0.85]]; sides: 6; grid: [4, 1, 1]; spacing: [1.6, 0, 0]; color: Tone.red }
    Lathe { profile: [[0.6, 0], [0.78, 0.7], [0.6, 1.4], [0, 1.4]]; sides: 8; places: [[-4.4, 0, 6.4], [0.6, 0, 6.6]]; stripes: [Tone.wood, Tone.darkWood] }
    Islander { places: [[-3, 0, 6.2], [2, 0, 6.2]]; colors: [Tone.purple, Tone.white] }
    CoconutPalm { at: [6.5, 0, 4.5]; turn: [0, 200, 0] }
    Patch { z: 5; width: 13.4; depth: 0.85; grid: [1, 1, 7]; spacing: [0, 0, 0.95]; color: "#e0b07a" }
    Plot {}
}
