import QtQuick
import Vellocarta

// A small town house, with walls in the colour that it is given.
Group {
    id: cottage

    property int floors: 1
    property color roof: Tone.tile
    readonly property real height: 0.7 + 2.2 * cottage.floors

    Box { at: [1.2, cottage.height, -1]; size: [0.7, 2.3, 0.7]; color: Tone.white }
    GableRoof { y: cottage.height; width: 4.8; depth: 5.6; rise: 2; eaves: 0.4; courses: 2; color: cottage.roof }
    Storeys { width: 4.8; height: cottage.height; depth: 5.6; columns: 2; sideColumns: 2; rows: cottage.floors; firstSill: 0.9; rowHeight: 2.2; windowWidth: 1; windowHeight: 1.2; lights: 1 }
}
