pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// One player's money, or only their badges.
Item {
    id: purse

    required property color playerColor
    /// False leaves only the badges.
    property bool showsMoney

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
        visible: purse.showsMoney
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
