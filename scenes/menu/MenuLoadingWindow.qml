import QtQuick
import Vellocarta

// Shown while the menu waits for the board or for a service.
GameWindow {
    objectName: "LoadingWindow"
    uiState: "LoadingWindow"
    type: "Modal"
    showDimmerLayer: true

    Card {
        anchors.centerIn: parent
        width: dots.width + 240
        height: 200

        LoadingDots { id: dots; x: 100; anchors.verticalCenter: parent.verticalCenter }
    }
}
