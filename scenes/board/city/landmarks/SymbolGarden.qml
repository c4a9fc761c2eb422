import QtQuick
import Vellocarta

// The small park in which the symbol of a card or a tax stands, on a round terrace at the origin.
Group {
    id: garden

    property color terrace: Tone.white
    property color trees: Tone.leaf

    Cylinder { radius: 4.6; topRadius: 4.3; height: 0.45; sides: 16; color: garden.terrace }
    RoundTree { places: [[-5.4, 0, -6.4], [5.4, 0, -6.4, 30, 1.1]]; color: garden.trees }
    FlowerBed { at: [4.8, 0, 7]; mirror: "x" }
    Cylinder { y: 0.06; radius: 5.8; height: 0; sides: 16; color: Tone.paving }
    Patch { width: 3; depth: 17.6; color: Tone.paving }
    Plot { color: Tone.grass }
}
