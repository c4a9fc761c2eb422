import Vellocarta

// A green with its flag and bunker, a clubhouse, and a giant ball on a tee.
Group {
    Group {
        at: [-3, 0, -5.6]

        HipRoof { y: 3.4; width: 8; depth: 5; rise: 2.2; color: Tone.orange }
        Cone { y: 6.8; radius: 1.1; height: 1; sides: 4; color: Tone.orange }
        Box { y: 5.2; size: [1.1, 1.6, 1.1]; color: Tone.white }
        Awning { at: [0, 3.1, 2.5]; width: 6; reach: 1.2; stripe: Tone.darkLeaf }
        Storeys { width: 8; height: 3.4; depth: 5; columns: 3; sideColumns: 2; firstSill: 0.7; color: Tone.white }
    }
    Group {
        at: [4.8, 0, -4.8]

        Sphere { y: 7; radius: 2.5; sides: 12; flat: true; color: Tone.white }
        Lathe { profile: [[0.25, 0], [0.4, 3.4], [1.3, 4.8], [0, 4.8]]; sides: 8; color: Tone.red }
    }
    Group {
        at: [2, 0, 3.4]

        Pennant { y: 0.5; scale: 1.4; height: 3.6 }
        Cylinder { y: 0.54; radius: 0.4; height: 0; sides: 8; color: Tone.ink }
        Sphere { at: [-1.4, 0.7, 0.9]; radius: 0.22; sides: 6; color: Tone.white }
        Islander { at: [-2.3, 0.5, 0.7]; color: Tone.orange }
        Cylinder { radius: 4.6; topRadius: 3.6; height: 0.5; sides: 14; stretch: [1.1, 1, 0.9]; color: "#c6ee7e" }
    }
    Group {
        at: [-5, 0, 0.4]
        turn: [0, 70, 0]

        Box { y: 2; size: [1.6, 0.15, 2.3]; color: Tone.orange }
        Box { at: [0.65, 0.8, 0.85]; size: [0.1, 1.2, 0.1]; mirror: "xz"; color: Tone.slate }
        Box { y: 0.25; size: [1.5, 0.65, 2.5]; color: Tone.white }
        Cylinder { at: [0, 0.3, 0.8]; radius: 0.32; height: 1.7; sides: 6; centered: true; turn: [0, 0, 90]; mirror: "z"; color: Tone.ink }
    }
    Slab { y: 0.06; outline: [[-7.2, 4], [-4.4, 3], [-3.4, 5.6], [-1.4, 8], [-6.8, 8.2]]; round: 1.4; height: 0; color: Tone.sand }
    Patch { width: 1.5; depth: 16; grid: [5, 1, 1]; spacing: [3, 0, 0]; color: "#82c95a" }
    Plot { color: "#71bd52" }
}
