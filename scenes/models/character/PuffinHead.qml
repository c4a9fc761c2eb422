import Vellocarta

// The head with its hat, around its own centre. The eyes, the brows and the lower beak move, and are apart.
Group {
    Blob { stretch: [2.25, 2.05, 2.1]; sides: 28 }
    Group {
        mirror: "x"
        // A cap of the head's own curve, so that the patch has a clean edge.
        Group {
            stretch: [2.29, 2.09, 2.14]
            Lathe {
                turn: [-94, -34, 0]; sides: 24; color: ToyColors.white
                profile: [[0.66, 0.71], [0.67, 0.745], [0.53, 0.85], [0.36, 0.935], [0.18, 0.985], [0, 1]]
            }
        }
        Blob { at: [1.48, -0.52, -1.53]; turn: [-14, -38, 0]; stretch: [0.36, 0.24, 0.1]; sides: 10; color: ToyColors.blush }
    }
    PuffinBeak { at: [0, -0.55, -1.75]; stretch: [1.15, 1, 0.9] }
    Blob { at: [0, -0.62, -1.95]; stretch: [0.62, 0.36, 0.3]; sides: 10; color: "#7a2436" }
    Group {
        at: [0, 1.2, 0.25]; turn: [14, 0, -7]; color: "white"; tinted: true
        Sphere { radius: 1.75; stretch: [1, 0.92, 1]; dome: true; sides: 22 }
        Torus { y: 0.1; radius: 1.68; thickness: 0.3; stretch: [1, 1.25, 1]; sides: 22; color: "#d6d6d6"; tinted: true }
        Sphere { y: 1.95; radius: 0.55; color: ToyColors.white }
    }
}
