import QtQuick
import Vellocarta

// The lobby's two lists of rooms, or a line on why there are none.
Card {
    id: card

    objectName: "ServersList"

    Label {
        id: title
        x: Theme.padding
        y: Theme.margin
        key: "OnlineGames"
        size: Theme.titleSize
        heading: true
    }

    ScrollBox {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: title.y + title.height + Theme.smallGap
        anchors.rightMargin: Theme.smallGap
        contentHeight: lists.height

        Column {
            id: lists
            width: card.width - 2 * Theme.margin
            spacing: Theme.smallGap

            RoomListHeading { objectName: "TXT_WaitingForPlayers"; key: "GamesWaiting" }
            Column { objectName: "GamesWatingForPlayers"; width: lists.width; spacing: Theme.smallGap }
            RoomListHeading { objectName: "TXT_GamesInProgress"; key: "GamesInProgress" }
            Column { objectName: "GamesInProgress"; width: lists.width; spacing: Theme.smallGap }
        }
    }

    Paragraph {
        objectName: "TXT_ServersInfo"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 120
        width: card.width * 0.7
        color: Theme.softInk
        size: Theme.buttonSize

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: Theme.gap
            sprite: "public"
            size: 180
            color: Theme.sky
        }
    }
}
