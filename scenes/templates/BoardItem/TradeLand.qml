import QtQuick
import Vellocarta

// A square in the trade window.
TradeChip {
    id: chip

    /// The name of its `Group::EType`.
    property string group
    property color color
    property bool mortgaged: false

    GroupIcon {
        objectName: "IMG_Icon"
        anchors.fill: parent
        sprite: chip.group
        color: chip.color
    }

    Rectangle {
        objectName: "IMG_Mortgaged"
        x: parent.width - width + 8
        y: parent.height - height + 8
        width: 40
        height: 40
        radius: 20
        visible: chip.mortgaged
        color: Theme.ink

        Icon {
            anchors.centerIn: parent
            sprite: "lock"
            size: 26
            color: Theme.white
        }
    }
}
