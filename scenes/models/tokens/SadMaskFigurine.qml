import Vellocarta

// The weeping mask.
MaskOnStand {
    faceColor: "#d5e0f7"
    tilt: -7

    Extrusion { z: -0.55; outline: [[0.4, 1.1], [0.5, 0.3], [1.65, 0.25]]; round: 0.35; depth: 0.1; mirror: "x" }
    Tube { path: [[0.4, 1.6, -0.52], [0.85, 1.15, -0.55], [1.5, 1, -0.52]]; radius: 0.1; smooth: 2; rounded: true; mirror: "x"; color: "#6f7fae" }
    Tube { path: [[-0.8, -1.6, -0.52, 0.14], [0, -0.8, -0.52, 0.26], [0.8, -1.6, -0.52, 0.14]]; smooth: 2; rounded: true }
    Lathe { at: [1.15, -0.85, -0.58]; profile: [[0, 0], [0.36, 0.05], [0.3, 0.45], [0, 0.95]]; smooth: 2; stretch: [1, 1, 0.6]; color: "#46b4ff" }
}
