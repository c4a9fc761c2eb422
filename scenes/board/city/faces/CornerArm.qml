import QtQuick
import Vellocarta

// The picture of the straight part of a corner, of which there is one on each of its sides.
Rectangle {
    id: arm

    required property int number
    readonly property var look: SquareLooks.all[arm.number]

    width: 225
    height: 225
    color: arm.look.color

    Rectangle {
        width: parent.width
        height: 100
        color: Qt.tint(arm.look.color, "#b0ffffff")

        Row {
            anchors.centerIn: parent
            spacing: -30

            Repeater {
                model: 3
                Icon { sprite: "chevron_left"; size: 90; color: Tone.white }
            }
        }
    }
    FaceText {
        anchors { fill: parent; topMargin: 108; margins: 14 }
        key: arm.look.key
        color: Tone.white
        size: arm.number === 0 ? 60 : 40
    }
}
