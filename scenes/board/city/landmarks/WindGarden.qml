import Vellocarta

// The mast of the fair wind's pinwheel.
Group {
    Cylinder { radius: 0.45; topRadius: 0.25; height: 7; sides: 6; color: Tone.white }
    GoldStar { y: 0.5; radius: 4; points: 4; waist: 0.3; depth: 0; turn: [90, 0, 0]; color: Tone.white }
    SymbolGarden { terrace: Tone.teal }
}
