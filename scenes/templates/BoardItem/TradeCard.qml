import QtQuick
import Vellocarta

// A jail-free card in the trade window.
TradeChip {
    titleKey: "TradeFreeCard"

    Rectangle {
        anchors.fill: parent
        radius: Theme.smallGap
        color: Theme.plum

        Icon {
            anchors.centerIn: parent
            sprite: "vpn_key"
            size: 44
            color: Theme.white
        }
    }
}
