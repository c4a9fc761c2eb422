import QtQuick
import Vellocarta

// The online lobby: the rooms and the chat on the left, the search and the form for a new game on the right.
GameWindow {
    id: window

    /// The lobby manager, which takes the number of seats from the form.
    property Behaviour manager

    objectName: "MultiplayerWindow"
    uiState: "MultiplayerWindow"
    showBackgroundLayer: true
    showOverlayLayer: true

    Behaviour { id: view; type: "MultiplayerWindowView"; property Item chat: lobbyChat }

    Item {
        id: content
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 60 + 40 * (1 - window.openness)
        width: 1856
        height: 888

        RoomLists {
            width: content.width - form.width - Theme.margin
            height: content.height - (lobbyChat.visible ? lobbyChat.barHeight + Theme.margin : 0)
        }

        NewRoomForm {
            id: form
            anchors.right: parent.right
            width: 660
            height: content.height
            onSeatsChosen: option => window.manager.send("OnPlayersCountValueChanged", option)
            onSubmitted: view.send("CreateGame")
        }

        LobbyChat {
            id: lobbyChat
            width: content.width - form.width - Theme.margin
            height: content.height
        }
    }
}
