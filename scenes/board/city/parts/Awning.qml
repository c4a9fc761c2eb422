import QtQuick
import Vellocarta

// A striped awning that hangs from its origin and reaches towards +z.
Group {
    id: awning

    property real width: 6
    property real reach: 1.8
    property int bands: 7
    property color stripe: Tone.red

    Group {
        grid: [awning.bands, 1, 1]
        spacing: [awning.width / awning.bands, 0, 0]
        colors: [awning.stripe, Tone.white]

        Box {
            at: [0, -awning.reach / 4, awning.reach / 2]
            size: [awning.width / awning.bands, 0, awning.reach * Math.hypot(1, 0.5)]
            turn: [Math.atan(0.5) * 180 / Math.PI, 0, 0]
        }
        Extrusion {
            at: [0, -awning.reach / 2, awning.reach]
            outline: [[-0.5, 0], [-0.5, -0.3], [-0.2, -0.52], [0.2, -0.52], [0.5, -0.3], [0.5, 0]]
            stretch: [awning.width / awning.bands, 1, 1]
            turn: [0, 180, 0]
            depth: 0
        }
    }
}
