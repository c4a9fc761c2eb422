import QtQuick
import Vellocarta

// The arrows that turn the top view, at the screen's edges, and the switch to the free camera. Fills the screen.
Item {
    id: controls

    // Where the switch goes, below the pause button.
    property real switchY: 170

    objectName: "CameraControls"

    Behaviour {
        id: mover
        type: "CameraMoverView"

        property bool free: false
    }

    Item {
        objectName: "TurnControls"
        Scene.active: false
        anchors.fill: parent

        IconButton {
            objectName: "BTN_CameraMoveLeft"
            anchors { left: parent.left; leftMargin: Theme.smallGap; verticalCenter: parent.verticalCenter }
            symbol: "chevron_left"
            diameter: 88
        }
        IconButton {
            objectName: "BTN_CameraMoveRight"
            anchors { right: parent.right; rightMargin: Theme.smallGap; verticalCenter: parent.verticalCenter }
            symbol: "chevron_right"
            diameter: 88
        }
    }

    IconButton {
        id: cameraSwitch
        objectName: "BTN_SwitchCamera"
        anchors { right: parent.right; rightMargin: Theme.smallGap }
        y: controls.switchY
        symbol: mover.free ? "videocam" : "open_with"
        color: mover.free ? Theme.sun : Theme.paper
        diameter: 88
    }

    Rectangle {
        id: hint

        anchors { right: cameraSwitch.left; verticalCenter: cameraSwitch.verticalCenter }
        width: hintText.implicitWidth + 2 * Theme.gap
        height: 64
        radius: height / 2
        color: Theme.paper
        visible: mover.free && hint.opacity > 0

        SequentialAnimation on opacity {
            running: mover.free && Scene.drawn

            PropertyAction { value: 1 }
            PauseAnimation { duration: 4000 }
            NumberAnimation { to: 0; duration: Theme.slow }
        }

        Label {
            id: hintText
            anchors.centerIn: parent
            key: "FreeCameraHint"
            size: Theme.smallSize
        }
    }
}
