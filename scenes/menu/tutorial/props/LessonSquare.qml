import QtQuick
import Vellocarta

// A square of the board, seen from above.
Card {
    id: square

    property alias key: name.key
    property color group: "#00A2AF"
    property string symbol: "storefront"
    /// The price, or the rent once it is owned.
    property int amount
    /// The owner's player id; -1 for the bank.
    property int owner: -1
    property int level: 0
    property bool mortgaged: false

    width: 230
    height: 310
    radius: Theme.smallRadius
    color: Theme.white
    lift: 6

    Rectangle {
        x: 10; y: 10; height: 56
        width: parent.width - 20
        radius: 14
        color: square.group

        Row {
            anchors.centerIn: parent

            Repeater {
                model: square.level
                Icon { sprite: "star"; size: 46; color: Theme.sun; style: Text.Outline; styleColor: Theme.ink }
            }
        }
    }

    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 80; size: 96; sprite: square.mortgaged ? "lock" : square.symbol; color: square.mortgaged ? Theme.coral : square.group }
    Label { id: name; x: 10; y: 182; width: parent.width - 20; size: 30; bold: true; horizontalAlignment: Text.AlignHCenter }

    Rectangle {
        x: 10; height: 62
        y: parent.height - height - 10
        width: parent.width - 20
        radius: 14
        color: square.owner < 0 ? Theme.sand : Theme.playerColors[square.owner]

        Label { anchors.centerIn: parent; caption: square.mortgaged ? "—" : square.amount + "¥"; bold: true; color: square.owner < 0 ? Theme.ink : Theme.white }
    }
}
