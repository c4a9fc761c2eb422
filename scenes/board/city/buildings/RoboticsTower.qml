import Vellocarta

// The robot maker: a glass tower that wears a robot's head.
Group {
    Group {
        z: -2.6

        Group {
            y: 11.4

            Sphere { y: 5.9; radius: 0.55; sides: 8; color: Tone.red; glow: 0.6 }
            Box { y: 4.2; size: [0.18, 1.4, 0.18]; color: Tone.steel }
            Roundel { at: [1.15, 2.5, 2.62]; radius: 0.58; height: 0.1; sides: 10; mirror: "x"; color: "#6ff3ff"; glow: 1 }
            Extrusion { at: [0, 1.35, 2.62]; outline: [[-0.9, 0.25], [-0.5, -0.12], [0.5, -0.12], [0.9, 0.25], [0, 0.12]]; depth: 0.1; color: "#6ff3ff"; glow: 1 }
            Extrusion { at: [0, 2.2, 2.5]; outline: [[-2.4, -1.3], [2.4, -1.3], [2.4, 1.3], [-2.4, 1.3]]; round: 0.8; depth: 0.2; color: Tone.ink }
            Cylinder { y: 2.2; radius: 1; height: 7.4; sides: 10; centered: true; turn: [0, 0, 90]; color: Tone.purple }
            Box { y: 0.2; size: [6.2, 4.1, 5]; bevel: 0.7; bevelSteps: 2; color: Tone.white }
        }
        Cylinder { y: 1.6; radius: 4.25; height: 0.35; sides: 12; grid: [1, 5, 1]; spacing: [0, 2.1, 0]; color: Tone.white }
        Cylinder { y: 10.3; radius: 4.1; topRadius: 2; height: 1.3; sides: 12; color: Tone.purple }
        Cylinder { radius: 4; height: 10.2; sides: 12; flat: true; stripes: ["#7f7ae0", "#8f9bf0"] }
        Extrusion { outline: [[3.8, 0], [7.2, 0], [7.2, 2.4], [5.4, 4.4], [4.6, 10], [3.8, 10.4]]; depth: 3; mirror: "x"; flat: true; color: Tone.white }
        Arch { z: 4.5; width: 2.2; height: 2.6; color: Tone.ink }
        Arch { z: 3.8; width: 3.2; height: 3.2; depth: 1.3; color: Tone.purple }
    }
    Group {
        at: [4.6, 0, 5.4]
        mirror: "x"

        Cone { y: 0.3; radius: 0.3; height: 1.7; sides: 5; grid: [2, 1, 1]; spacing: [1.8, 0, 0]; color: "#d9f7ff"; glow: 0.7 }
        Patch { y: 0.38; width: 3.9; depth: 3; round: 0.8; color: Tone.water }
        Box { size: [4.6, 0.35, 3.7]; round: 1.1; color: Tone.white }
    }
    Patch { z: 5.4; width: 2.4; depth: 6.8; color: Tone.purple }
    Plot { color: "#e6e2f2" }
}
