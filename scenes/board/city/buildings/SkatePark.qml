import Vellocarta

// A half-pipe, a ramp and a rail, with a giant skateboard for a sign.
Group {
    Group {
        z: -3.6

        Group {
            mirror: "x"

            Railing { at: [7, 4.1, 0]; length: 7; posts: 4; turn: [0, 90, 0] }
            Roundel { at: [5.6, 4, 0]; radius: 0.16; height: 7.7; sides: 5; color: Tone.white }
            Extrusion { y: 0.05; outline: [[0, 0], [0, 0.4], [2, 0.4], [3.5, 0.8], [4.7, 1.7], [5.4, 2.9], [5.6, 4.05], [7.2, 4.05], [7.2, 0]]; depth: 1.4; color: Tone.teal }
            Extrusion { outline: [[0, 0], [0, 0.4], [2, 0.4], [3.5, 0.8], [4.7, 1.7], [5.4, 2.9], [5.6, 4.05], [7.1, 4.05], [7.1, 0]]; depth: 7.2; color: "#ffe0ae" }
            Extrusion { z: 3.7; outline: [[0, 0], [0, 0.5], [2, 0.5], [3.4, 0.9], [4.6, 1.8], [5.3, 3], [5.5, 4.15], [7.25, 4.15], [7.25, 0]]; depth: 0.3; mirror: "z"; color: Tone.orange }
        }
        Group {
            at: [4.3, 1.5, 1.6]
            turn: [0, 0, 42]

            Islander { y: 0.2; color: Tone.red }
            Box { size: [1.5, 0.15, 0.5]; color: Tone.ink }
        }
    }
    Group {
        at: [0, 7.4, -7.8]
        turn: [0, 0, 14]

        Cylinder { at: [2.4, -0.85, 0.95]; radius: 0.65; height: 0.6; centered: true; sides: 10; turn: [90, 0, 0]; mirror: "xz"; color: Tone.yellow }
        Box { at: [2.4, -0.9, 0]; size: [0.4, 0.9, 1.6]; mirror: "x"; color: Tone.steel }
        Extrusion { outline: [[-4.9, 0.7], [-3.7, 0], [3.7, 0], [4.9, 0.7], [4.7, 1.05], [3.6, 0.4], [-3.6, 0.4], [-4.7, 1.05]]; depth: 2.4; color: Tone.red }
    }
    Box { at: [0, 0, -7.8]; size: [0.5, 7.5, 0.5]; color: Tone.slate }
    Box { at: [-3.6, 0, 4.8]; size: [6.4, 1.2, 4]; taper: [0.35, 0.6]; color: Tone.purple }
    Railing { at: [4, 0, 5.6]; length: 5; posts: 3; height: 0.8; color: Tone.yellow }
    Islander { places: [[-3.6, 1.2, 4.8], [2.4, 0, 3]]; colors: [Tone.yellow, Tone.teal] }
    Plot { color: Tone.concrete }
}
