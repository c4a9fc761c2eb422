import QtQuick
import QtQuick.Layouts
import Vellocarta

// The buttons of the person whose move it is. The main one is always in the bottom right corner.
BoardGameWindow {
    id: window
    objectName: "TurnWindow"

    uiState: "TurnWindow"
    type: "Additive"
    showOverlayLayer: true
    shieldsBoard: false

    Behaviour {
        id: turnView
        type: "TurnWindowView"

        /// The buttons wait out the second tap of a double tap.
        property bool resting
    }

    Item {
        id: corner
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 16 }
        width: 520
        height: 136
    }

    Item {
        anchors.fill: parent
        enabled: !turnView.resting

        Item {
            objectName: "Turn"
            x: corner.x
            y: corner.y
            width: corner.width
            height: corner.height

            RollButton { anchors.fill: parent; turnView: turnView }

            PushButton {
                objectName: "BTN_TurnOver"
                anchors.fill: parent
                key: "EndTurn"
                symbol: "done"
                size: 46
                color: Theme.leaf
            }
        }

        Item {
            objectName: "InJail"
            anchors.fill: parent

            RollButton {
                x: corner.x
                y: corner.y
                width: corner.width
                height: corner.height
                turnView: turnView
            }

            NoticeCard {
                x: Theme.padding
                symbol: "lock"
                accent: Theme.softInk
                titleKey: "InJailTitle"

                Paragraph { Layout.fillWidth: true; key: "InJailHint"; size: 32 }
                PushButton { objectName: "BTN_InJailPay"; Layout.fillWidth: true; labelName: "TXT_InJailPay"; symbol: "payments" }
                PushButton {
                    objectName: "BTN_InJailUseCard"
                    Layout.fillWidth: true
                    key: "UseJailCard"
                    symbol: "lock_open"
                    color: Theme.leaf
                }
            }
        }

        NoticeCard {
            id: debt
            objectName: "InDebt"
            x: 150
            symbol: "priority_high"
            accent: Theme.coral
            titleKey: "InDebtTitle"

            Paragraph { Layout.fillWidth: true; key: "InDebtHint"; size: 32 }
            PushButton {
                objectName: "BTN_Bankrupt"
                Layout.fillWidth: true
                key: "DeclareBankruptcy"
                symbol: "flag"
                color: Theme.coral
            }
        }

        Item {
            objectName: "OwnProperties"

            PushButton {
                objectName: "BTN_MyProperties"
                x: corner.x
                y: corner.y
                width: corner.width
                height: corner.height
                visible: debt.visible
                key: "MyProperties"
                symbol: "apartment"
                color: Theme.sun
            }

            IconButton {
                objectName: "BTN_MyProperties"
                x: corner.x + corner.width - width - 16
                y: corner.y - height - 56
                visible: !debt.visible
                symbol: "apartment"
                color: Theme.sea

                HintPill {
                    anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
                    height: 42
                    key: "Holdings"
                    size: 24
                    padding: 14
                }
            }
        }
    }
}
