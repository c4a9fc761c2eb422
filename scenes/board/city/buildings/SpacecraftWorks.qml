import Vellocarta

// An assembly hall, with a space plane on its stands under a gantry.
Group {
    Group {
        z: -5.2

        Cylinder { at: [5, 5, -1.6]; radius: 0.75; height: 1.3; sides: 8; grid: [2, 5, 1]; spacing: [-2, 1.3, 0]; colors: [Tone.red, Tone.red, Tone.white, Tone.white] }
        Extrusion { y: 5.4; outline: [[-1.75, 0], [1.75, 0], [-1.75, 2]]; depth: 6.6; grid: [4, 1, 1]; spacing: [3.5, 0, 0]; color: Tone.red }
        Pane { at: [-2, 0, 3.3]; width: 7; height: 4.2; color: Tone.ink }
        Pane { at: [-2, 0, 3.25]; width: 7.7; height: 4.6; color: Tone.yellow }
        Casement { at: [4.6, 2.4, 3.2]; width: 3; height: 1.6; lights: 3 }
        Storeys { width: 14; height: 5.4; depth: 6.4; columns: 0; sideColumns: 2; firstSill: 2.4; windowWidth: 2; color: "#dfe6ef" }
    }
    Group {
        at: [0, 2.2, 3.8]
        color: Tone.white

        Group {
            turn: [0, 0, 90]

            Lathe { profile: [[1.05, 3.6], [0.6, 4.7], [0, 5.2]]; sides: 10; color: Tone.ink }
            Lathe { profile: [[0, -4], [1.3, -4], [1.3, 2.4], [1.05, 3.6]]; sides: 10 }
            Cylinder { at: [0, -5.1, 0.6]; radius: 0.65; topRadius: 0.3; height: 1.1; sides: 6; mirror: "z"; color: Tone.slate }
        }
        Sphere { at: [-2.5, 0.8, 0]; radius: 0.8; sides: 8; stretch: [1.5, 0.9, 1]; color: Tone.glass }
        Extrusion { outline: [[1.4, 1.1], [3.9, 1.1], [4.5, 3.6], [3.6, 3.6]]; depth: 0.25; color: Tone.red }
        Slab { y: -0.7; outline: [[-2.4, 0], [1.2, 2], [2.8, 3.9], [3.8, 3.9], [3.8, 0]]; height: 0.28; mirror: "z" }
        Slab { y: -0.72; outline: [[2.2, 3.2], [2.8, 4], [3.9, 4], [3.9, 3.2]]; height: 0.34; mirror: "z"; color: Tone.red }
        Box { at: [2.4, -2.2, 0]; size: [0.8, 1.4, 2.8]; taper: [1, 0.5]; mirror: "x"; color: Tone.slate }
    }
    Group {
        z: 3.8
        color: Tone.yellow

        Box { y: 8; size: [14.6, 0.7, 0.7] }
        Tube { path: [[7, 0, -2], [7, 8.2, 0], [7, 0, 2]]; radius: 0.3; sides: 4; mirror: "x" }
    }
    Patch { z: 3.6; width: 12.6; depth: 9; color: Tone.steel }
    Plot { color: Tone.concrete }
}
