import Vellocarta

// A shiny eye of radius 1 that looks along -z.
Blob {
    stretch: [0.85, 1.1, 0.6]; sides: 10; color: ToyColors.ink
    Sphere { at: [0.2, 0.36, -0.82]; radius: 0.32; stretch: [1.1, 0.85, 0.8]; sides: 8; color: "white"; glow: 1 }
}
