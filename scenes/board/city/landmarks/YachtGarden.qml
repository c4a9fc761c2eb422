import Vellocarta

// The sign of the yacht levy: a yacht in a basin, beside coins.
Group {
    SailingBoat { y: 0.6; scale: 1.25; turn: [0, 15, 0]; color: Tone.purple }
    CoinStack { at: [2.6, 0, 4.6]; scale: 0.85 }
    Cylinder { y: 0.48; radius: 4; height: 0; sides: 16; color: Tone.water }
    SymbolGarden {}
}
