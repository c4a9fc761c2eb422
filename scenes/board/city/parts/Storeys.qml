pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// Walls with rows of windows all round.
Group {
    id: block

    property real width: 10
    property real height: 6
    property real depth: 8
    // Windows across the front and back, and across each side.
    property int columns: 4
    property int sideColumns: 3
    property int rows: 1
    property real firstSill: 1.2
    property real rowHeight: 2.7
    property real windowWidth: 1.3
    property real windowHeight: 1.6
    property int lights: 2
    property color frame: Tone.white
    property color glass: Tone.glass

    StoreysRow {
        z: block.depth / 2
        count: block.columns
        span: block.width
        rows: block.rows
        rowHeight: block.rowHeight
        y: block.firstSill
        width: block.windowWidth
        height: block.windowHeight
        lights: block.lights
        frame: block.frame
        glass: block.glass
    }
    Group {
        turn: [0, 90, 0]
        StoreysRow {
            z: block.width / 2
            count: block.sideColumns
            span: block.depth
            rows: block.rows
            rowHeight: block.rowHeight
            y: block.firstSill
            width: block.windowWidth
            height: block.windowHeight
            lights: block.lights
            frame: block.frame
            glass: block.glass
        }
    }
    Box { size: [block.width, block.height, block.depth] }
}
