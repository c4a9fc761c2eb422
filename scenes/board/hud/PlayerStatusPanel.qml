import QtQuick
import QtQuick.Layouts
import Vellocarta

// A player's name and money. A tap lists the player's properties; a hold turns the camera to the token.
Item {
    id: panel

    required property color playerColor

    readonly property bool _isCurrent: status.look === "current"
    readonly property bool _isLost: status.look === "lost"

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: 540
    enabled: !panel._isLost

    Behaviour {
        id: status
        type: "PlayerStatusView"

        /// "usual", "current" or "lost".
        property string look: "usual"
    }

    MoneyBadge {
        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.height + 4
    }

    Pressable {
        id: button
        objectName: "BTN_Player"

        anchors { fill: parent; topMargin: 3; bottomMargin: 3 }
        handler: ""
        Scene.tag: "RollBlocked"
        onCanceled: press.send("OnPointerExit")
        onPressedChanged: if (!button.pressed && !button.contains(Qt.point(button.pressX, button.pressY))) press.send("OnPointerExit")

        Behaviour { id: press; type: "ButtonLongPress" }

        // Not a ButtonFace: the panel must stay readable while a roll keeps it from being pressed.
        Rectangle {
            anchors { fill: parent; topMargin: 10 }
            radius: height / 2
            visible: !panel._isLost
            color: Qt.darker(plate.color, panel._isCurrent ? 1.35 : 1.2)
        }

        Rectangle {
            id: plate
            objectName: "IMG_Player"
            y: button.down || panel._isLost ? 7 : 0
            width: parent.width
            height: parent.height - 10
            radius: height / 2
            color: panel._isCurrent ? panel.playerColor : panel._isLost ? Theme.disabled : Theme.paper
            border { width: panel._isCurrent ? 5 : 0; color: Theme.white }

            Rectangle {
                id: disc
                x: 14
                y: 14
                width: plate.height - 28
                height: width
                radius: width / 2
                color: panel._isCurrent ? Theme.white : panel._isLost ? Theme.disabledInk : panel.playerColor

                Icon {
                    objectName: "IMG_CreditCard"
                    anchors.centerIn: parent
                    visible: !timer.visible
                    sprite: panel._isLost ? "money_off" : "credit_card"
                    size: 46
                    color: panel._isCurrent ? Theme.legible(panel.playerColor) : Theme.inkOn(disc.color)
                }

                MoveTimer { id: timer; anchors.fill: parent; color: Theme.legible(panel.playerColor) }
            }

            Label {
                objectName: "TXT_Data"
                // Only the current player's money is without a colour of its own.
                alwaysStyled: true
                anchors { fill: parent; leftMargin: disc.x + disc.width + Theme.smallGap; rightMargin: Theme.gap }
                bold: true
                size: 38
                minimumPixelSize: 16
                color: panel._isCurrent ? Theme.inkOn(panel.playerColor)
                     : panel._isLost ? Theme.softInk : Theme.legible(panel.playerColor)
            }
        }
    }
}
