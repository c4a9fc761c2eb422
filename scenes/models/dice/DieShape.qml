pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// A die with an edge of 2.
Group {
    id: die

    // An entry of DieStyles.
    required property var style
    // The turn that takes the front face to the place of each value.
    readonly property var faceTurns: [[90, 0, 0], [0, 0, 0], [0, -90, 0], [0, 90, 0], [0, 180, 0], [-90, 0, 0]]
    readonly property bool cut: style.trim === "facets"

    color: style.body
    metal: style.metal ?? 0

    Box { size: [2, 2, 2]; centered: true; bevel: 0.26; bevelSteps: die.cut ? 1 : 4; flat: die.cut }
    Repeat {
        model: die.faceTurns
        Group {
            id: side
            required property int index
            required property var modelData
            turn: modelData
            DieFace { z: -1; value: side.index + 1; style: die.style }
        }
    }
}
