import QtQuick
import QtQuick.Layouts
import Vellocarta

// A drawn card, beside the presenter who reacts to it.
BoardGameWindow {
    id: window
    objectName: "CardWindow"

    uiState: "CardWindow"
    type: "Modal"
    commonInMultiplayer: true
    showOverlayLayer: true
    aboveOverlayLayer: true

    Behaviour { id: card; type: "CardWindowView"; property string deck: "Chance" }

    NoticeCard {
        x: 96
        anchors.verticalCenterOffset: 40 + (1 - window.openness) * 160
        rotation: (window.openness - 1) * 10
        symbol: card.deck === "Chance" ? "air" : "mail"
        accent: card.deck === "Chance" ? "#00838F" : "#D9660B"
        titleName: "TXT_Type"

        Paragraph {
            objectName: "TXT_Description"
            Layout.fillWidth: true
            Layout.minimumHeight: 220
            size: 38
        }

        PushButton { objectName: "BTN_CardClose"; Layout.fillWidth: true; labelName: "TXT_CardClose"; color: Theme.sun }
    }
}
