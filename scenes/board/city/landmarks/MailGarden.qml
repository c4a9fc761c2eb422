import Vellocarta

// The sign of the town mail: a sealed letter on wings.
Group {
    Group {
        at: [0, 5.6, 0]
        turn: [-22, 0, 7]

        Roundel { at: [0, -0.5, 0.6]; radius: 0.85; sides: 10; color: Tone.red }
        Extrusion { z: 0.45; outline: [[-3.6, 2.4], [3.6, 2.4], [0, -0.8]]; depth: 0.2; color: Tone.orange }
        Extrusion { z: 0.37; outline: [[-3.6, -2.4], [3.6, -2.4], [0, 0.5]]; depth: 0.06; color: "#ffe3b8" }
        Extrusion { outline: [[-3.7, -2.5], [3.7, -2.5], [3.7, 2.5], [-3.7, 2.5]]; round: 0.4; roundSteps: 2; depth: 0.7; color: Tone.cream }
        Extrusion { outline: [[3.6, 1], [4.8, 2.8], [7, 3.6], [6.7, 2.3], [5.9, 2], [6.2, 1], [5.2, 0.8], [5.3, -0.1], [3.6, -0.6]]; depth: 0.3; mirror: "x"; color: Tone.white }
    }
    Cone { radius: 1; height: 4.6; sides: 6; color: Tone.white }
    SymbolGarden { terrace: Tone.orange; trees: Tone.blossom }
}
