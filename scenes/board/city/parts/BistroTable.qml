import Vellocarta

// A table for two.
Group {
    Cylinder { y: 0.8; radius: 0.7; height: 0.12; sides: 8; color: Tone.white }
    Box { size: [0.2, 0.8, 0.2]; color: Tone.slate }
    Extrusion { x: 1.1; outline: [[-0.3, 0], [0.3, 0], [0.3, 1.15], [0.16, 1.15], [0.16, 0.5], [-0.3, 0.5]]; depth: 0.6; mirror: "x"; color: Tone.wood }
}
