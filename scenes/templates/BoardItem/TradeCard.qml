import QtQuick
import Vellocarta

// A jail-free card in the trade window.
TradeChip {
    id: chip

    /// The bank's colour, which the jail-free cards wear in every hand.
    property color color: Theme.plum

    Rectangle {
        objectName: "IMG_GroupColor"
        anchors.fill: parent
        radius: Theme.smallGap
        color: chip.color

        Icon {
            anchors.centerIn: parent
            sprite: "vpn_key"
            size: 44
            color: Theme.white
        }
    }
}
