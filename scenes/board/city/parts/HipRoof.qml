import QtQuick
import Vellocarta

// A roof that slopes to all four sides, above a cornice.
Group {
    id: roof

    property real width: 8
    property real depth: 8
    property real rise: 2.5
    // The top's share of the width and depth.
    property var top: [0.4, 0]
    property color cornice: Tone.white

    color: Tone.tile

    Box { y: 0.35; size: [roof.width + 1, roof.rise, roof.depth + 1]; taper: roof.top }
    Box { size: [roof.width + 0.6, 0.35, roof.depth + 0.6]; color: roof.cornice }
}
