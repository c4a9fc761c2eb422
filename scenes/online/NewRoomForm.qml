import QtQuick
import Vellocarta

// The lobby's search button, and below it the form for a game of one's own.
Card {
    id: card

    /// The index of the option: 0 for two seats.
    signal seatsChosen(int option)
    /// Return was pressed in a field.
    signal submitted

    objectName: "NewRoomForm"

    Column {
        id: rows
        anchors.centerIn: parent
        width: card.width - 2 * Theme.padding
        spacing: Theme.smallGap + 4

        PushButton { objectName: "BTN_FindGame"; width: rows.width; height: 136; key: "FindGame"; symbol: "search"; color: Theme.sun }

        Label {
            width: rows.width
            height: 64
            key: "OrHostYourOwn"
            color: Theme.softInk
            horizontalAlignment: Text.AlignHCenter
        }

        InputBox {
            objectName: "INPT_GameName"
            width: rows.width
            placeholderKey: "GameName"
            onAccepted: card.submitted()
        }

        DropdownBox {
            id: seats
            objectName: "DRP_PlayersCount"
            z: 1
            width: rows.width
            onValueChanged: card.seatsChosen(seats.value)
        }

        Row {
            spacing: Theme.gap

            OnOffSwitch {
                id: gameType
                objectName: "SLDR_GameType"
                height: 104
                symbolWhenOff: "lock_open"
                colorWhenOff: Theme.sea
                symbolWhenOn: "lock"
                colorWhenOn: Theme.coral
            }

            Label { anchors.verticalCenter: parent.verticalCenter; key: gameType.value ? "PrivateGame" : "PublicGame" }
        }

        InputBox {
            objectName: "INPT_Password"
            width: rows.width
            placeholderKey: "RoomPassword"
            onAccepted: card.submitted()
        }

        PushButton { objectName: "BTN_CreateGame"; width: rows.width; key: "CreateGame"; symbol: "add" }
    }
}
