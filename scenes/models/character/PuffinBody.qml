import Vellocarta

// The body in its jumper, standing on the hips.
Group {
    Group {
        y: 2.2; stretch: [2.4, 2.35, 2.18]
        Sphere { radius: 1; sweep: 180; sides: 14; color: ToyColors.white }
        Sphere { turn: [0, 180, 0]; radius: 1; sweep: 180; sides: 14 }
    }
    Blob { at: [0, 0.85, 2]; turn: [-18, 0, 0]; stretch: [0.8, 0.3, 1]; sides: 12 }
    Group {
        stretch: [1, 1, 0.92]; color: "white"; tinted: true
        Lathe { profile: [[2.48, 1.6], [2.56, 2.2], [2.48, 2.8], [2.25, 3.5], [1.85, 4.1], [1.3, 4.5]]; sides: 24 }
        Torus { y: 1.6; radius: 2.34; thickness: 0.24; sides: 24; color: "#d6d6d6"; tinted: true }
        Torus { y: 4.2; radius: 1.62; thickness: 0.36; sides: 24; color: "#d6d6d6"; tinted: true }
        Group {
            color: ToyColors.white
            Lathe { profile: [[2.58, 2.2], [2.545, 2.48]]; sides: 24 }
            Lathe { profile: [[2.5, 2.8], [2.41, 3.08]]; sides: 24 }
        }
    }
}
