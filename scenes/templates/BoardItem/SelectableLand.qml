import QtQuick
import Vellocarta

// One property of the player window's list.
Pressable {
    id: item

    property bool selected
    property bool mortgaged
    property int level

    width: parent ? parent.width : 0
    height: Theme.touch
    handler: ""

    Behaviour { type: "SelectableLandItem" }

    Rectangle {
        objectName: "Active"
        anchors { fill: parent; topMargin: 2; bottomMargin: 2 }
        radius: Theme.radius
        visible: item.selected || item.down
        color: Theme.mist
        border { width: item.selected ? 5 : 0; color: icon.color }
    }

    GroupIcon {
        id: icon
        objectName: "IMG_Icon"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 80
    }

    Rectangle {
        objectName: "IMG_Mortgaged"
        x: icon.x + icon.width - 32
        y: icon.y + icon.height - 32
        width: 44
        height: width
        radius: width / 2
        visible: item.mortgaged
        color: Theme.coral
        border { width: 3; color: Theme.white }

        Icon { anchors.centerIn: parent; sprite: "lock"; size: 26; color: Theme.white }
    }

    Label {
        objectName: "TXT_Name"
        anchors { fill: parent; leftMargin: 114; rightMargin: 14; topMargin: 8; bottomMargin: item.level > 0 ? 38 : 8 }
        size: 30
        lineHeight: 0.88
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        color: item.mortgaged ? Theme.softInk : Theme.ink
    }

    LevelMarks { objectName: "GreenStars"; x: 110; y: item.height - 44; level: item.level; size: 34 }
}
