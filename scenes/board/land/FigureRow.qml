import QtQuick
import Vellocarta

// One line of a property's card: what the figure is, and the figure.
Rectangle {
    id: row

    property alias key: label.key
    /// The figure; `valueKey` names a fixed text in its place.
    property alias caption: value.caption
    property alias valueKey: value.key
    /// Stars after the label.
    property alias level: marks.level
    /// It is the rent that applies now.
    property bool highlighted
    property bool bold: row.highlighted

    width: parent ? parent.width : 0
    height: 50
    radius: 16
    color: row.highlighted ? Theme.sun : "transparent"

    Label {
        id: label
        x: 16
        width: Math.min(Math.ceil(label.implicitWidth), value.x - x - Theme.smallGap)
        height: row.height
        size: 30
        bold: row.bold
        color: row.bold ? Theme.ink : Theme.softInk
    }

    LevelMarks {
        id: marks
        anchors { left: label.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
        size: 36
        gold: row.highlighted ? Theme.ink : Theme.gold
    }

    Label {
        id: value
        anchors { right: parent.right; rightMargin: 16 }
        height: row.height
        size: 32
        bold: true
    }
}
