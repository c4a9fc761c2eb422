import QtQuick
import Vellocarta

// Darkens and shields all that lies beneath a modal window.
Rectangle {
    objectName: "Dimmer"
    anchors.fill: parent
    color: Theme.dimmer
    Scene.active: false

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
}
