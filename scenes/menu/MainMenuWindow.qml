import QtQuick
import QtQuick.Layouts
import Vellocarta

// The main menu: the game's name, the way into a game, the mascot and the running offer.
GameWindow {
    id: window

    required property Item marketWindow
    required property Item settingsWindow
    required property Item rulesWindow
    required property Item salesWindow
    required property Item exitWindow
    /// It also serves the buttons of the advert windows.
    readonly property alias view: view
    required property Item advertWindow

    objectName: "MainMenuWindow"
    uiState: "MainMenuWindow"
    showOverlayLayer: true

    Behaviour { id: view; type: "MainMenuWindowView" }

    MenuMascot {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: -30
    }

    GameLogo {
        x: 84
        y: 170 + (window.height - 1080) / 4
        size: 160
    }

    ColumnLayout {
        x: 96 - 60 * (1 - window.openness)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 64
        width: 600
        spacing: Theme.gap

        PushButton {
            objectName: "BTN_NewGame"
            Layout.fillWidth: true
            Layout.preferredHeight: 180
            key: "Play"
            symbol: "play_arrow"
            size: 72
            color: Theme.sun
        }

        Row {
            spacing: Theme.smallGap

            PushButton {
                objectName: "BTN_OpenMarket"
                width: 468
                key: "Market"
                symbol: "storefront"
                onClicked: Scene.sendUpwards("OpenWindow", window.marketWindow)
            }

            IconButton {
                objectName: "BTN_FreeKey"
                symbol: "redeem"
                color: Theme.leaf
                onClicked: Scene.sendUpwards("OpenWindow", window.advertWindow)
            }
        }

        Row {
            spacing: Theme.smallGap

            PushButton {
                objectName: "BTN_HowToPlay"
                width: 336
                key: "Rules"
                symbol: "menu_book"
                color: Theme.paper
                onClicked: Scene.sendUpwards("OpenWindow", window.rulesWindow)
            }

            IconButton {
                objectName: "BTN_Settings"
                symbol: "settings"
                onClicked: Scene.sendUpwards("OpenWindow", window.settingsWindow)
            }

            IconButton {
                objectName: "BTN_Exit"
                symbol: "logout"
                onClicked: Scene.sendUpwards("OpenWindow", window.exitWindow)
            }

            IconButton { objectName: "BTN_RateUs"; symbol: "star" }
        }
    }

    SalesPanel {
        objectName: "Sales"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin + 8
        y: 170
        Scene.active: false
        onClicked: Scene.sendUpwards("OpenWindow", window.salesWindow)
    }
}
