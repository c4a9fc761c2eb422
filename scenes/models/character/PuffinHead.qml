import Vellocarta

// The head with its hat, around its own centre. The eyes, the brows and the lower beak move, and are apart.
Group {
    Blob { stretch: [2.25, 2.05, 2.1]; sides: 26 }
    Group {
        mirror: "x"
        Blob { at: [0.68, -0.08, -0.72]; stretch: [1.42, 1.52, 1.4]; sides: 22; color: ToyColors.white }
        Blob { at: [1.5, -0.52, -1.72]; turn: [-14, -38, 0]; stretch: [0.36, 0.24, 0.1]; sides: 10; color: ToyColors.blush }
    }
    PuffinBeak { at: [0, -0.6, -1.5] }
    Group {
        at: [0, 1.2, 0.25]; turn: [14, 0, -7]; color: "white"; tinted: true
        Sphere { radius: 1.75; stretch: [1, 0.92, 1]; dome: true; sides: 22 }
        Torus { y: 0.1; radius: 1.68; thickness: 0.3; stretch: [1, 1.25, 1]; sides: 22; color: "#d6d6d6"; tinted: true }
        Sphere { y: 1.95; radius: 0.55; color: ToyColors.white }
    }
}
