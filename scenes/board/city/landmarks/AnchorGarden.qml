import Vellocarta

// The sign of the harbour dues: an anchor among coins.
Group {
    Group {
        y: 0.45
        turn: [-12, 0, 0]
        color: Tone.navy

        Torus { y: 8.3; radius: 0.85; thickness: 0.3; tubeSides: 5; sides: 10; turn: [90, 0, 0] }
        Box { y: 5.9; size: [4.2, 0.7, 0.8]; color: Tone.gold }
        Extrusion { outline: [[0, 0], [2, 0.6], [3.4, 1.9], [3.8, 2.9], [4.4, 2.7], [3.7, 4.6], [2.3, 3.3], [2.9, 3.1], [2.2, 2], [0.45, 1.3], [0.4, 7.5], [0, 7.5]]; depth: 0.7; mirror: "x" }
    }
    CoinStack { at: [1, 0.45, 2.4]; scale: 0.85 }
    SymbolGarden {}
}
