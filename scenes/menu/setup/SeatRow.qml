import QtQuick
import Vellocarta

// One seat: its name, whether a person or the computer plays it, or the button that adds it.
Item {
    id: seat

    required property int index
    readonly property color color: Theme.playerColors[seat.index]

    objectName: "Seat" + seat.index
    height: 128

    Behaviour { type: "SingleplayerSlotItemView" }

    Rectangle {
        objectName: "PlayerSettingsRow"
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.sand

        Rectangle {
            x: 20; width: 88; height: 88; radius: 44
            anchors.verticalCenter: parent.verticalCenter
            color: seat.color

            Icon { anchors.centerIn: parent; sprite: kind.value ? "person" : "smart_toy"; color: Theme.inkOn(seat.color) }
        }

        InputBox {
            objectName: "INPUT_PlayerName"
            x: 128
            width: 580
            anchors.verticalCenter: parent.verticalCenter
            maximumLength: 16
            placeholderKey: "PlayerNameHint"
            sprite: length ? "correct" : "incorrect"
        }

        Label {
            anchors.right: kind.left
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            key: "Computer"
            size: 32
            color: kind.value ? Theme.softInk : Theme.ink
            bold: !kind.value
        }

        OnOffSwitch {
            id: kind
            objectName: "SLDR_HumanBot"
            x: 960
            anchors.verticalCenter: parent.verticalCenter
            symbolWhenOn: "person"
            symbolWhenOff: "smart_toy"
            colorWhenOff: Theme.plum
        }

        Label {
            anchors.left: kind.right
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            key: "Person"
            size: 32
            color: kind.value ? Theme.ink : Theme.softInk
            bold: kind.value
        }

        IconButton {
            objectName: "BTN_RemovePlayer"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            symbol: "person_remove"
            diameter: 84
        }
    }

    Item {
        objectName: "AddPlayerRow"
        anchors.fill: parent

        Pressable {
            id: add
            objectName: "BTN_AddPlayer"
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: add.down || add.hovered ? Theme.mist : "transparent"
                border { width: 4; color: Theme.line }
            }

            Rectangle {
                x: 20; width: 88; height: 88; radius: 44
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.white
                border { width: 6; color: seat.color }

                Icon { anchors.centerIn: parent; sprite: "add" }
            }

            Label { x: 156; anchors.verticalCenter: parent.verticalCenter; key: "AddPlayer"; color: Theme.softInk }
        }
    }
}
