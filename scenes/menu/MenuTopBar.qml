import QtQuick
import Vellocarta

// The bar over the menu's windows: back, the player's name, and what the player has.
Item {
    id: bar

    required property SettingsWindow profileWindow
    required property Item keysWindow

    objectName: "OverlayLayer"
    width: parent.width
    height: 150

    Behaviour { type: "OverlayLayerMenuView" }

    Row {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.smallGap

        IconButton { objectName: "BTN_Back"; symbol: "arrow_back" }

        CurrencyChip {
            objectName: "BTN_Profile"
            width: 420
            symbol: "person"
            picture: bar.profileWindow.picture
            color: Theme.sea
            valueName: "TXT_UsernameValue"
            onClicked: Scene.sendUpwards("OpenWindow", bar.profileWindow)
        }
    }

    Row {
        objectName: "StatusBar"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        CurrencyChip { symbol: "toll"; color: "#FF8B24"; valueName: "TXT_CoinsValue"; interactable: false }

        CurrencyChip {
            objectName: "BTN_Keys"
            symbol: "vpn_key"
            color: Theme.sun
            valueName: "TXT_KeysValue"
            markName: "IMG_KeysExclamationMark"
            onClicked: Scene.sendUpwards("OpenWindow", bar.keysWindow)
        }

        CurrencyChip {
            objectName: "BTN_Kin"
            symbol: "diamond"
            color: Theme.plum
            valueName: "TXT_KinValue"
            markName: "IMG_KinExclamationMark"
        }

        IconButton { objectName: "BTN_RemoveAds"; symbol: "tv_off"; diameter: 84 }
    }
}
