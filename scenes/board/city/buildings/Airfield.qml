import Vellocarta

// A control tower and a terminal beside a runway.
Group {
    Group {
        at: [-4.6, 0, -5.4]

        Box { y: 11.6; size: [0.12, 1.8, 0.12]; color: Tone.red }
        Lathe { profile: [[2.6, 10.6], [2.6, 10.9], [0, 11.8]]; sides: 8; flat: true; color: Tone.red }
        Lathe { profile: [[1.8, 9], [2.3, 10.6]]; sides: 8; flat: true; stripes: [Tone.glass, "#7bb8e6"] }
        Lathe { profile: [[1.5, 0], [1, 7.6], [2.1, 8.6], [2.1, 9], [0, 9]]; sides: 8; flat: true; color: Tone.white }
    }
    Group {
        at: [2.2, 0, -5.4]

        Extrusion { outline: [[-5.2, 3.2], [-2, 3.4], [1.6, 4.6], [5.2, 4.7], [5.2, 5.15], [1.5, 5.05], [-2.1, 3.85], [-5.2, 3.65]]; depth: 6.2; color: Tone.blue }
        Box { size: [0.18, 3.3, 5.2]; grid: [7, 1, 1]; spacing: [1.5, 0, 0]; color: Tone.white }
        Extrusion { outline: [[-4.5, 0], [4.5, 0], [4.5, 4.7], [1.6, 4.6], [-2, 3.4], [-4.5, 3.2]]; depth: 5; color: Tone.paleGlass }
    }
    Group {
        z: 3.6

        Patch { width: 1.5; depth: 0.3; layer: 2; grid: [4, 1, 1]; spacing: [2.6, 0, 0]; color: Tone.white }
        Patch { x: 6.3; width: 1.4; depth: 0.45; layer: 2; grid: [1, 1, 6]; spacing: [0, 0, 1]; mirror: "x"; color: Tone.white }
        Cone { z: 4.2; radius: 0.25; height: 0.5; sides: 4; grid: [6, 1, 1]; spacing: [2.7, 0, 0]; mirror: "z"; color: Tone.orange }
        Patch { width: 15; depth: 7.4; color: Tone.asphalt }
    }
    Plot { color: Tone.lawn }
}
