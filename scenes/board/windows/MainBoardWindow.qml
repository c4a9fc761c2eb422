import QtQuick
import Vellocarta

// The bottom of the board's stack: the bare board with the camera's controls.
BoardGameWindow {
    id: window
    objectName: "MainBoardWindow"

    /// Nothing but the turn's buttons lies over the board.
    property bool boardInView

    uiState: "MainBoardWindow"
    showOverlayLayer: true
    shieldsBoard: false

    Behaviour { id: controls; type: "BoardControls"; property bool ready }

    Card {
        objectName: "IMG_ControlsBeforeReady"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        width: waiting.width + 2 * Theme.padding
        height: 104
        radius: height / 2

        Label {
            id: waiting
            anchors.centerIn: parent
            key: "WaitingForThePlayers"
            heading: true
            size: Theme.buttonSize
        }
    }

    Item {
        anchors.fill: parent
        visible: controls.ready && window.boardInView

        CameraControls { anchors.fill: parent }
    }
}
