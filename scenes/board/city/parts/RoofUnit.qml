import Vellocarta

// The air conditioner on a flat roof.
Group {
    Cylinder { y: 0.83; radius: 0.48; height: 0; sides: 8; color: Tone.slate }
    Box { size: [1.4, 0.8, 1.4]; color: Tone.white }
}
