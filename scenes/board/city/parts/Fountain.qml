import Vellocarta

// A tiered fountain, 6 across.
Group {
    Lathe { profile: [[0.9, 2], [0.5, 3], [0.15, 3.3], [0, 3.9]]; sides: 6; color: "#d9f7ff"; glow: 0.6 }
    Cylinder { y: 2; radius: 1.3; height: 0; sides: 10; color: Tone.water }
    Lathe { profile: [[0.6, 0.4], [0.35, 1.3], [1.55, 1.9], [1.55, 2.1], [1.25, 1.95]]; sides: 10; color: Tone.white }
    Cylinder { y: 0.45; radius: 2.7; height: 0; sides: 12; color: Tone.water }
    Lathe { profile: [[3, 0], [3, 0.7], [2.55, 0.7], [2.55, 0.4]]; sides: 12; color: Tone.white }
}
