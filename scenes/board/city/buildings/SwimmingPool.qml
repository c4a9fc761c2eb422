import Vellocarta

// A pool with lanes, a diving tower and a winding slide.
Group {
    Group {
        at: [-4.4, 0, -6.4]

        Box { at: [0, 3, 1.8]; size: [1.2, 0.22, 4.6]; color: Tone.orange }
        Box { at: [0, 6, 1.2]; size: [1.2, 0.22, 3.6]; color: Tone.orange }
        Islander { at: [0, 6.2, 2.4]; color: Tone.red }
        Box { size: [1.8, 6, 1.4]; taper: [0.7, 0.8]; color: Tone.white }
    }
    Group {
        at: [4.2, 0, -5.6]

        Cone { y: 8.6; radius: 1.8; height: 1.3; sides: 8; flat: true; stripes: [Tone.orange, Tone.white] }
        Cylinder { y: 6.4; radius: 1.4; height: 0.9; sides: 8; color: Tone.teal }
        Cylinder { radius: 0.45; height: 8.6; sides: 6; color: Tone.white }
        Tube {
            path: [[0, 6.7, 0.8], [2.6, 6.3, 1.8], [2.6, 5.4, -2.4], [-2.4, 4.5, -2.4], [-2.4, 3.6, 2.2], [2.6, 2.7, 2.2], [2.4, 1.6, 5], [-0.8, 0.8, 5.6]]
            radius: 0.62
            sides: 6
            smooth: 2
            color: Tone.yellow
        }
    }
    Group {
        z: 0.8

        Torus { at: [-3.4, 0.25, 1.6]; radius: 0.7; thickness: 0.28; tubeSides: 5; sides: 8; stripes: [Tone.red, Tone.white] }
        Sphere { at: [2.6, 0.5, 2.4]; radius: 0.55; sides: 6; stripes: Tone.festive }
        Patch { width: 0.14; depth: 7.6; layer: 5; grid: [4, 1, 1]; spacing: [2.4, 0, 0]; color: Tone.white }
        Slab { outline: [[-6.8, -4.6], [6.8, -4.6], [6.8, 4.6], [-6.8, 4.6]]; holes: [[[-6, -3.8], [6, -3.8], [6, 3.8], [-6, 3.8]]]; round: 0.8; roundSteps: 2; height: 0.4; color: Tone.white }
        Patch { width: 12.4; depth: 8; layer: 4; color: "#3cc6f0" }
    }
    Lounger { z: 7.2; x: -1.8; grid: [4, 1, 1]; spacing: [2.2, 0, 0]; colors: [Tone.orange, Tone.white] }
    Parasol { at: [5, 0, 7]; stripe: Tone.orange }
    Plot { color: Tone.sand }
}
