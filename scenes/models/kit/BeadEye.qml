import Vellocarta

// A shiny eye of radius 1 that looks along -z.
Blob {
    stretch: [0.85, 1.1, 0.6]; sides: 10; color: ToyColors.ink
    Sphere { at: [0.25, 0.38, -0.75]; radius: 0.32; sides: 6; color: "white"; glow: 1 }
}
