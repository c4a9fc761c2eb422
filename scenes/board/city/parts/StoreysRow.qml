pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// A row of windows across two opposite faces of a block of storeys.
Casement {
    property int count
    property real span
    property int rows
    property real rowHeight

    grid: [count, rows, 1]
    spacing: [(span - 0.8) / Math.max(count, 1), rowHeight, 0]
    ring: 2
}
