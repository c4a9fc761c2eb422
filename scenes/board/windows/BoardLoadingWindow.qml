import QtQuick
import Vellocarta

// Covers the board while the menu loads.
BoardGameWindow {
    objectName: "LoadingWindow"
    uiState: "LoadingWindow"
    type: "Modal"
    // No fade: loading holds up the very frames that would show it.
    opacity: 1

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.sky }
            GradientStop { position: 1; color: Theme.haze }
        }
    }

    RisingBuilding {
        id: building
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -80
        stage: building.stageCount - 1
    }

    LoadingDots {
        anchors { horizontalCenter: parent.horizontalCenter; top: building.bottom; topMargin: Theme.padding }
    }
}
