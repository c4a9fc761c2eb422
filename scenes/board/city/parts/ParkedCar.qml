import Vellocarta

// A small car that points along +z, in the colour that it is given.
Group {
    color: Tone.red

    Box { y: 0.25; size: [1.8, 0.7, 3.6]; taper: [0.94, 0.95]; round: 0.35; roundSteps: 1 }
    Box { at: [0, 1.55, -0.25]; size: [1.36, 0.1, 1.5] }
    Box { at: [0, 0.95, -0.25]; size: [1.6, 0.6, 2.2]; taper: [0.82, 0.66]; color: Tone.paleGlass }
    Cylinder { at: [0, 0.38, 1.1]; radius: 0.4; height: 1.9; sides: 6; centered: true; turn: [0, 0, 90]; mirror: "z"; color: Tone.ink }
}
