import Vellocarta

// A flag on a pole. The cloth takes the colour that it is given.
Group {
    id: pennant

    property real height: 4

    color: Tone.red

    Extrusion { y: pennant.height; outline: [[0, -0.1], [1.7, -0.6], [0, -1.15]]; depth: 0.06 }
    Box { size: [0.13, pennant.height, 0.13]; color: Tone.white }
}
