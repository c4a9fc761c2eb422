pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// One choice of an open dropdown box.
Pressable {
    id: option

    property int choice
    property Component picture
    property alias caption: name.caption
    property color color: "transparent"

    handler: ""

    Rectangle {
        anchors.fill: parent
        radius: Theme.smallRadius + 4
        color: option.down || option.hovered ? Theme.mist : option.color
    }

    Loader {
        id: icon
        objectName: "Item Icon"
        x: 28
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: option.picture
        onLoaded: icon.item.index = Qt.binding(() => option.choice)
    }

    Label {
        id: name
        anchors.fill: parent
        anchors.leftMargin: option.picture ? icon.x + icon.width + Theme.gap : 28
        anchors.rightMargin: 88
    }
}
