import QtQuick
import Vellocarta

// A player's panel of the status bar.
Card {
    id: player

    property int playerId
    property int money
    property bool current: false
    property bool lost: false
    /// A change of money to flash below the panel; 0 for none.
    property int delta: 0

    readonly property color _own: Theme.playerColors[player.playerId]
    readonly property color _ink: player.lost ? Theme.softInk : player.current ? Theme.white : player._own

    width: 310
    height: 116
    radius: Theme.radius
    lift: 6
    color: player.lost ? Theme.disabled : player.current ? player._own : Theme.paper

    Icon { x: 20; anchors.verticalCenter: parent.verticalCenter; sprite: "person"; size: 64; color: player._ink }
    Label { x: 96; y: 12; width: 196; key: ["Blue", "Red", "Green"][player.playerId]; size: 30; color: player._ink }
    Label { x: 96; y: 50; visible: !player.lost; caption: player.money + "¥"; bold: true; size: 40; color: player._ink }
    Label { x: 96; y: 52; width: 196; visible: player.lost; key: "Bankrupt"; bold: true; color: player._ink }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height + 14; width: 180; height: 60; radius: 30
        visible: player.delta !== 0
        color: player.delta > 0 ? Theme.leaf : Theme.coral

        Label { anchors.centerIn: parent; caption: (player.delta > 0 ? "+" : "") + player.delta + "¥"; bold: true; color: Theme.white }
    }
}
