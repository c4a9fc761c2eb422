import QtQuick
import Vellocarta

// A tab of a property's card.
Pressable {
    id: tab

    property alias key: label.key
    property bool chosen

    width: parent.width / 2
    height: parent.height

    Rectangle {
        anchors { fill: parent; margins: 6 }
        radius: height / 2
        color: tab.chosen ? Theme.sea : tab.down ? Theme.line : "transparent"
    }

    Label {
        id: label
        objectName: "Text"
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: 4 }
        heading: true
        size: 32
        color: tab.chosen ? Theme.white : Theme.softInk
        horizontalAlignment: Text.AlignHCenter
    }
}
