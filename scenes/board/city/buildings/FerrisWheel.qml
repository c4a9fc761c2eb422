import Vellocarta

// The standing parts of the big wheel, and its ticket booth.
Group {
    Group {
        z: -1.5

        Tube { path: [[-4, 0, 2.6], [0, 9, 1.3]]; radius: 0.28; sides: 6; mirror: "xz"; color: Tone.white }
        Box { at: [0, 3, 2.15]; size: [5.2, 0.3, 0.3]; mirror: "z"; color: Tone.white }
        GoldStar { at: [0, 9, 1.75]; radius: 1.15 }
        Roundel { y: 9; radius: 0.6; height: 3.3; sides: 8; color: Tone.purple }
        Box { size: [10.4, 0.6, 6.6]; round: 1; roundSteps: 2; color: Tone.pink }
        Box { z: 3.6; size: [3.4, 0.3, 1]; color: Tone.white }
    }
    Group {
        at: [-5.2, 0, 5.8]

        Pennant { y: 3.6; height: 1.8; scale: 0.7; color: Tone.yellow }
        Cone { y: 2.3; radius: 1.9; height: 1.6; sides: 12; flat: true; stripes: [Tone.red, Tone.white] }
        Pane { at: [0, 1, 1.16]; width: 0.95; height: 1; ring: 6; color: Tone.ink }
        Cylinder { radius: 1.3; height: 2.3; sides: 6; color: Tone.yellow }
    }
    Sphere { radius: 0.5; sides: 6; places: [[5, 3.2, 6], [5.8, 3.6, 6.1], [5.4, 4.1, 5.6]]; colors: Tone.festive }
    Box { at: [5.4, 0, 6]; size: [0.06, 3.3, 0.06]; color: Tone.white }
    Islander { places: [[4.9, 0, 6.2], [0.3, 0, 4.6], [-0.8, 0, 6], [-2.4, 0, 7, 0, 0.75]]; colors: Tone.festive }
    Bush { at: [6.2, 0, -7]; mirror: "x" }
    Plot { color: "#f6e3e2" }
}
