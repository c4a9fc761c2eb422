import QtQuick
import Vellocarta

// The picture of one square, at ten pixels to the unit: the walk on which tokens stand, the name and the price.
Item {
    id: face

    required property var square
    // Null unless the square is a property.
    required property var cell

    readonly property var look: SquareLooks.all[face.square.number]
    readonly property bool owned: face.cell !== null && face.cell.ownerColor.a > 0
    readonly property bool gold: face.cell?.fullSet ?? false
    readonly property bool mortgaged: face.square.mortgaged ?? false
    readonly property bool priced: face.square.price !== undefined

    width: 160
    height: 225

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 2.5
        anchors.rightMargin: 2.5
        color: face.mortgaged ? "#c3c7d4" : Tone.white

        Rectangle {
            id: walk
            width: parent.width
            height: 100
            color: {
                if (!face.cell)
                    return Qt.tint(face.look.color, "#c8ffffff")
                return face.mortgaged ? Tone.slate : face.gold ? "#ffdf7a" : "#e3e7ee"
            }

            Rectangle {
                anchors.fill: parent
                anchors.margins: 5
                radius: 14
                color: "transparent"
                border.width: face.owned ? 7 : 3
                border.color: face.owned ? face.cell.ownerColor : Tone.white
            }
            Icon {
                anchors.centerIn: parent
                sprite: face.mortgaged ? "lock" : face.look.icon
                color: face.look.color ?? (face.mortgaged ? Tone.white : face.gold ? "#e5a321" : "#aeb8ca")
                size: face.cell && !face.mortgaged ? 66 : 82
            }
        }
        FaceText {
            anchors { left: parent.left; right: parent.right; top: walk.bottom; bottom: face.priced ? tag.top : parent.bottom; margins: 2; leftMargin: 5; rightMargin: 5 }
            key: face.look.key
            size: face.priced ? 27 : 29
        }
        Rectangle {
            id: tag
            anchors.bottom: parent.bottom
            width: parent.width
            height: 49
            visible: face.priced
            color: face.owned ? face.cell.ownerColor : "#efe8d8"

            FaceText {
                anchors.centerIn: parent
                width: parent.width
                height: 60
                caption: face.square.price ?? ""
                color: Theme.inkOn(tag.color)
                size: 33
            }
        }
    }
}
