import QtQuick
import Vellocarta

// What lies over the board during play: the status bar, the pause button, the log, the chat and the offer.
Item {
    id: overlay
    objectName: "Overlay"

    /// False while it only shows behind a window.
    property bool playing

    anchors.fill: parent

    Behaviour { type: "OverlayLayerBoardView" }

    PlayerStatusBar {
        anchors { left: parent.left; leftMargin: Theme.margin; right: pause.left; rightMargin: Theme.gap }
        y: Theme.gap
        enabled: overlay.playing
    }

    IconButton {
        id: pause
        objectName: "BTN_Pause"
        anchors { right: parent.right; rightMargin: Theme.gap }
        y: Theme.gap
        // It pauses only from the board itself, and says so by its look rather than by ignoring a tap.
        interactable: overlay.playing
        symbol: "pause"
    }

    ShareButton {
        anchors.horizontalCenter: pause.horizontalCenter
        y: 300
        visible: overlay.playing
        diameter: 88
    }

    GameLogPanel {
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 22 }
        // The open list fills the corner where a card stands; it comes back with the board.
        visible: overlay.playing || !wide
    }

    GameChat { id: chat; x: Theme.gap; y: 170 }

    OfferDialog {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 230
        // It would lie over the open chat, whose writer is busy with it: it waits until the chat is shut.
        visible: !chat.isOpen
    }
}
