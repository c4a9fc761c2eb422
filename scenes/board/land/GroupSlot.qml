import QtQuick
import Vellocarta

// A property of the group on show, with the colour of its owner.
Item {
    width: 52
    height: width
    Scene.active: false

    Rectangle {
        objectName: "IMG_Current"
        anchors.fill: parent
        radius: 16
        color: "transparent"
        border { width: 4; color: Theme.ink }
    }
    Rectangle { objectName: "IMG_Owner"; anchors { fill: parent; margins: 8 } radius: 9 }
}
