import Vellocarta

// The space institute: a telescope in its dome, and a wing that carries the radio dish.
Group {
    Group {
        at: [-2.8, 0, -2.4]

        Group {
            y: 5.6
            turn: [0, -25, 0]

            Group {
                turn: [52, 0, 0]

                Cylinder { y: 7.25; radius: 0.95; height: 0; sides: 10; color: Tone.paleGlass; glow: 1 }
                Cylinder { y: 6.3; radius: 1.2; height: 0.9; sides: 10; color: Tone.red }
                Cylinder { radius: 0.75; topRadius: 1; height: 6.4; sides: 10; color: Tone.white }
            }
            Cylinder { radius: 4.4; height: 2.3; sweep: 105; sides: 5; centered: true; turn: [90, -90, 0]; color: Tone.ink }
            Sphere { radius: 4.3; dome: true; sides: 16; color: "#eaf0fa" }
        }
        Cylinder { y: 5; radius: 4.65; height: 0.7; sides: 16; color: Tone.red }
        Casement { at: [0, 2, 4.25]; width: 1; height: 1.7; lights: 1; ring: 8; frame: Tone.steel }
        Cylinder { radius: 4.3; height: 5; sides: 16; color: Tone.white }
    }
    Group {
        at: [4, 0, -2.4]

        Cone { y: 4; radius: 1; height: 2.8; sides: 6; color: Tone.steel }
        FlatRoof { y: 4; width: 6; depth: 7; color: Tone.red }
        Storeys { width: 6; height: 4; depth: 7; columns: 2; windowWidth: 1.8; color: Tone.white }
    }
    Group {
        at: [3.6, 2.9, 5.4]

        Lathe { profile: [[2.5, 0], [1.8, 0.06], [1.8, -0.06], [2.5, 0]]; sides: 14; turn: [20, 0, 18]; color: Tone.cream }
        Sphere { radius: 1.35; sides: 10; color: Tone.orange }
        Cone { y: -2.9; radius: 0.7; height: 2.4; sides: 5; color: Tone.steel }
    }
    GoldStar { radius: 0.6; depth: 0; turn: [90, 0, 0]; places: [[-5, 0.07, 5], [-2.6, 0.07, 6.8, 20], [-0.6, 0.07, 4.8, 40, 0.7], [6, 0.07, 7.4, 10, 0.6]] }
    Patch { z: 5.6; width: 14; depth: 5; round: 1; color: Tone.navy }
    Plot {}
}
