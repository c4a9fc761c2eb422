pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// The players' money and its badges, for the windows that take the status bar's place.
Row {
    id: bar
    objectName: "TopDelta"

    /// False leaves only the badges.
    property bool showsMoney

    component Purse: Item {
        id: purse

        required property color playerColor

        width: 176
        height: 68

        Behaviour { type: "DeltaView" }

        MoneyBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            y: plate.visible ? purse.height + 8 : 0
            dot: plate.visible ? "transparent" : purse.playerColor
        }

        Rectangle {
            id: plate
            anchors.fill: parent
            radius: height / 2
            visible: bar.showsMoney
            color: purse.playerColor
            border { width: 4; color: Theme.white }

            Label {
                objectName: "TXT_Money"
                anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                bold: true
                size: 34
                color: Theme.inkOn(purse.playerColor)
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    spacing: Theme.smallGap

    Purse { objectName: "Blue"; playerColor: Theme.playerColors[0] }
    Purse { objectName: "Red"; playerColor: Theme.playerColors[1] }
    Purse { objectName: "Green"; playerColor: Theme.playerColors[2] }
    Purse { objectName: "Yellow"; playerColor: Theme.playerColors[3] }
}
