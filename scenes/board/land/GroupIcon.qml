import QtQuick
import Vellocarta

// A group's emblem on a tile of its colour.
Rectangle {
    id: tile

    /// The name of a `Group::EType`; empty for none.
    property string sprite

    readonly property var _symbols: ({
        LightBlue: "storefront", Yellow: "restaurant", Pink: "attractions", Orange: "sports_tennis", Green: "hotel",
        Brown: "account_balance", Red: "rocket_launch", Purple: "memory", Transport: "commute", Utilities: "bolt"
    })

    width: 96
    height: width
    radius: width / 4

    Icon {
        anchors.centerIn: parent
        sprite: tile._symbols[tile.sprite] ?? "person"
        size: Math.round(tile.width * 0.64)
        color: tile.sprite === "Yellow" ? Theme.ink : Theme.white
    }
}
