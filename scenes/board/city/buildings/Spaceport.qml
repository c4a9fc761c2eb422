import Vellocarta

// A launch pad with its tower and fuel tanks.
Group {
    Group {
        at: [4.4, 1, -2.4]
        color: Tone.red

        Box { y: 13; size: [0.12, 2.6, 0.12]; color: Tone.white }
        Box { size: [2.8, 0.25, 2.8]; y: 2.5; grid: [1, 5, 1]; spacing: [0, 2.6, 0]; color: Tone.white }
        Box { at: [1.1, 0, 1.1]; size: [0.28, 13, 0.28]; ring: 4 }
        Box { at: [0, 1.3, 1.1]; size: [0.16, 3.3, 0.16]; centered: true; turn: [0, 0, 41]; grid: [1, 5, 1]; spacing: [0, 2.6, 0]; ring: 4 }
        Box { at: [-2.4, 5.1, 0]; size: [2.4, 0.4, 0.8]; grid: [1, 2, 1]; spacing: [0, 5.2, 0] }
    }
    Group {
        at: [-1, 0, -2]

        Cylinder { y: 1.03; radius: 2.6; height: 0; sides: 12; color: Tone.ink }
        Lathe { y: 1.03; profile: [[4.3, 0], [3.6, 0]]; sides: 24; stripes: [Tone.yellow, Tone.ink] }
        Box { x: 1; size: [14, 1, 11]; taper: [0.93, 0.9]; round: 1.6; roundSteps: 1; flat: true; color: Tone.steel }
    }
    Group {
        places: [[-5.6, 0, 6.2], [-2.4, 0, 6.4, 0, 0.8]]

        Sphere { y: 1.9; radius: 1.5; sides: 10; color: Tone.white }
        Cylinder { y: 1.7; radius: 1.55; height: 0.4; sides: 10; color: Tone.red }
        Cylinder { radius: 1.1; topRadius: 0.8; height: 0.9; sides: 6; color: Tone.slate }
    }
    Group {
        at: [4.2, 0, 6.2]

        Box { y: 1.9; size: [4.8, 0.35, 3.2]; round: 0.8; color: Tone.red }
        Box { y: 1; size: [4.2, 0.9, 2.6]; round: 0.6; color: Tone.glass }
        Box { size: [4.4, 1, 2.8]; round: 0.6; color: Tone.white }
    }
    Plot { color: Tone.concrete }
}
