import QtQuick
import Vellocarta

// The market: tokens, dice, key packs, and the removal of adverts.
GameWindow {
    objectName: "MarketWindow"
    uiState: "MarketWindow"
    showOverlayLayer: true

    // The manager first: the view asks it for the item in focus.
    Behaviour { type: "CustomizationManager" }
    Behaviour { type: "MarketWindowView" }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.sky }
            GradientStop { position: 0.7; color: Theme.haze }
        }
    }

    // The tabs and their panels keep together in the middle of a taller screen.
    Item {
        anchors.centerIn: parent
        width: parent.width
        height: 1080

        // The shelf that the items stand on, and the light behind the one in focus.
        Item {
            anchors.fill: parent
            visible: items.visible

            Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 286; width: 500; height: 500; radius: 250; color: "#80FFFFFF" }
            Rectangle { y: 640; width: parent.width; height: 1000; color: "#F3DFB4" }
            Rectangle { y: 628; width: parent.width; height: 14; color: Theme.paper }
        }

        ItemCarousel { id: carousel; y: 270; width: parent.width; height: 520; visible: items.visible }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150
            spacing: Theme.smallGap + 4

            MarketTab { objectName: "BTN_Tokens"; key: "Tokens"; symbol: "pets" }
            MarketTab { objectName: "BTN_Dice"; key: "Dice"; symbol: "casino" }
            MarketTab { objectName: "BTN_MultiplayerKeysGroup"; key: "Keys"; symbol: "vpn_key" }
            MarketTab { objectName: "BTN_RemoveAdsGroup"; key: "NoAds"; symbol: "tv_off" }
            IconButton { objectName: "BTN_CloseWindow"; symbol: "close"; color: Theme.coral; handler: "GoBack" }
        }

        ItemPanel { id: items; objectName: "TokensDicePanel"; anchors.fill: parent; onStepped: direction => carousel.step(direction) }
        KeyPacksPanel { objectName: "PNL_KEYS"; anchors.horizontalCenter: parent.horizontalCenter; y: 340 }
        RemoveAdsPanel { objectName: "PNL_ADS"; anchors.horizontalCenter: parent.horizontalCenter; y: 340 }
    }
}
