import Vellocarta

// The laughing mask.
MaskOnStand {
    faceColor: ToyColors.gold
    tilt: 7

    Tube { path: [[0.5, 0.6, -0.52, 0.12], [0.95, 1.35, -0.52, 0.22], [1.45, 0.6, -0.52, 0.12]]; smooth: 2; rounded: true; mirror: "x" }
    Extrusion { z: -0.55; outline: [[-1.35, -0.55], [0, -0.9], [1.35, -0.55], [0.7, -1.85], [-0.7, -1.85]]; round: 0.45; depth: 0.1 }
    Blob { at: [0, -1.58, -0.6]; stretch: [0.48, 0.24, 0.06]; sides: 10; color: ToyColors.coral }
    Blob { at: [1.3, -0.05, -0.52]; stretch: [0.38, 0.28, 0.12]; sides: 10; mirror: "x"; color: "#ff8b66" }
}
