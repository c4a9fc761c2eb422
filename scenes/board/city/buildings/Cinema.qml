import Vellocarta

// A stepped picture palace with a lit marquee, crowned by a film camera.
Group {
    Group {
        z: -2.4

        Group {
            at: [-0.6, 7.8, 2]

            Group {
                places: [[-1.55, 4, 0], [1.5, 4, 0]]

                // Thin steel reels with round windows and a hub, so that they read as film and not as balls.
                Roundel { radius: 0.32; height: 0.62; sides: 10; color: Tone.gold }
                Roundel { at: [0, 0.9, 0]; radius: 0.4; height: 0.56; sides: 10; ring: 5; ringAxis: "z"; color: Tone.ink }
                Roundel { radius: 1.55; height: 0.5; sides: 20; color: Tone.steel }
            }
            Cylinder { at: [2, 1.4, 0]; radius: 0.5; topRadius: 1.2; height: 1.9; sides: 8; turn: [0, 0, -90]; color: Tone.gold }
            Box { y: 0.2; size: [4.4, 2.4, 1.8]; bevel: 0.25; color: Tone.ink }
        }
        Box { z: 3; size: [6, 8, 3.8]; color: Tone.pink }
        Box { at: [3.6, 0, 3.2]; size: [1.2, 7.2, 3]; mirror: "x"; color: Tone.cream }
        Pane { at: [0, 5.4, 4.95]; width: 0.4; height: 2.2; grid: [5, 1, 1]; spacing: [1.05, 0, 0]; color: Tone.lamplight; glow: 1 }
        Group {
            at: [0, 3.3, 5.9]

            GoldStar { at: [0, 0.8, 1.58]; radius: 0.5; depth: 0; grid: [5, 1, 1]; spacing: [1.5, 0, 0]; color: Tone.red }
            Box { y: 0.25; size: [9.4, 1.1, 3.1]; round: 1; roundSteps: 2; color: Tone.white; glow: 0.8 }
            Box { size: [9.8, 0.25, 3.5]; round: 1.1; roundSteps: 2; grid: [1, 2, 1]; spacing: [0, 1.35, 0]; colors: [Tone.gold, Tone.red] }
        }
        Casement { at: [0, 0.2, 4.9]; width: 4.4; height: 2.6; lights: 4; frame: Tone.gold; glass: Tone.ink }
        Casement { at: [5.4, 1, 4.5]; width: 1.5; height: 2.1; lights: 1; frame: Tone.gold; glass: Tone.teal; mirror: "x" }
        RoofUnit { at: [4, 6.1, -2.4]; mirror: "x" }
        FlatRoof { y: 6; width: 13.4; depth: 9; color: Tone.cream; deck: "#b58ab5" }
        Box { size: [13.7, 5.6, 0.6]; grid: [1, 1, 4]; spacing: [0, 0, 2.2]; color: Tone.cream }
        Box { size: [13.4, 6, 9]; color: "#c56fae" }
    }
    Group {
        at: [5.8, 0, 6.6]

        Sphere { radius: 0.55; sides: 6; places: [[0.45, 2.4, 0.3], [-0.45, 2.4, 0.3], [0, 2.45, -0.45], [0, 2.9, 0]]; color: "#fff2b8" }
        Cylinder { radius: 0.8; topRadius: 1.1; height: 2.3; sides: 10; flat: true; stripes: [Tone.red, Tone.white] }
    }
    Islander { places: [[-0.4, 0, 6.8], [-2.6, 0, 7.2], [-4, 0, 7]]; colors: [Tone.yellow, Tone.teal, Tone.purple] }
    Patch { z: 5.6; width: 3; depth: 6.2; color: Tone.red }
    Plot {}
}
