import QtQuick
import QtQuick.Layouts
import Vellocarta

// The reward wallet: its balance and address with backup and restore, or the news that it is out of reach.
DialogWindow {
    objectName: "KinWindow"
    uiState: "KinWindow"
    showOverlayLayer: true
    titleKey: "WalletTitle"
    symbol: "account_balance_wallet"
    accent: Theme.plum
    cardWidth: 1280
    behaviours: Behaviour { type: "KinWindow" }

    Paragraph { Layout.fillWidth: true; key: "WalletHowToEarn" }

    Rectangle {
        objectName: "MyAddress"
        Layout.fillWidth: true
        implicitHeight: 230
        radius: Theme.radius
        color: Theme.sand

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap
            spacing: Theme.gap

            Icon { anchors.verticalCenter: parent.verticalCenter; sprite: "diamond"; size: 84; color: Theme.plum }
            Label { objectName: "TXT_WalletBalance"; height: 96; heading: true; size: Theme.displaySize }
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: address.top
            key: "WalletAddress"
            size: Theme.smallSize
            color: Theme.softInk
        }

        Label {
            id: address
            objectName: "TXT_AddressValue"
            x: Theme.gap
            y: parent.height - height - 20
            width: parent.width - 2 * x
            size: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
        }
    }

    RowLayout {
        objectName: "NoInternetConnection"
        Layout.margins: Theme.gap
        spacing: Theme.padding

        Icon { sprite: "cloud_off"; size: 120; color: Theme.coral }
        Paragraph {
            Layout.fillWidth: true
            key: "WalletNoConnection"
            color: Theme.coral
            horizontalAlignment: Text.AlignLeft
        }
    }

    SandboxNote { key: "WalletNoValue" }

    DialogAnswers {
        PushButton { objectName: "BTN_Backup"; key: "WalletBackup"; symbol: "save"; color: Theme.sun }
        PushButton { objectName: "BTN_Restore"; key: "WalletRestore"; symbol: "restore" }
    }
}
