pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// The seats and the start money of a game on one device.
MenuPage {
    objectName: "SingleplayerWindow"
    uiState: "SingleplayerWindow"
    titleKey: "WhoPlays"
    cardHeight: 890
    behaviours: Behaviour { type: "SingleplayerWindowView" }

    Column {
        id: seats
        width: parent.width
        spacing: Theme.smallGap

        Repeater {
            model: 4
            SeatRow { width: seats.width }
        }
    }

    Item {
        anchors.bottom: parent.bottom
        width: 520
        height: 136

        Label { x: 8; width: 340; key: "StartMoney"; size: 32; color: Theme.softInk }
        Label { objectName: "TXT_StartMoney"; anchors.right: parent.right; y: -6; size: 42; bold: true }
        ValueSlider { objectName: "SLDR_Labels"; y: 36; width: parent.width; maxValue: 4; value: 1 }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: Theme.gap

        PushButton { objectName: "BTN_ResumeGame"; width: 430; height: 130; key: "ResumeGame"; symbol: "history"; color: Theme.leaf }
        PushButton { objectName: "BTN_StartGame"; width: 430; height: 130; key: "NewGame"; symbol: "play_arrow"; color: Theme.sun }
    }
}
