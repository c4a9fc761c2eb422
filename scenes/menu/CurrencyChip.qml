import QtQuick
import Vellocarta

// An amount in the top bar, behind the badge of its currency.
Pressable {
    id: chip

    property string symbol
    /// A URL that takes the symbol's place, such as the player's face; empty for none.
    property string picture
    property color color
    /// The object names of the amount, and of the mark that shows when there is none left.
    property alias valueName: value.objectName
    property alias markName: mark.objectName

    width: 230
    height: Theme.touch

    Rectangle {
        id: plate
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 84
        radius: 42
        color: chip.down ? Theme.sand : Theme.paper

        Rectangle {
            x: 8; y: 8; width: 68; height: 68; radius: 34
            color: chip.picture === "" ? chip.color : "transparent"

            Icon {
                anchors.centerIn: parent
                visible: chip.picture === ""
                sprite: chip.symbol
                size: 44
                color: Theme.inkOn(chip.color)
            }

            // Small enough for its square corners to stay on the plate's rounded end.
            RoundPicture {
                anchors.centerIn: parent
                width: 58
                visible: chip.picture !== ""
                picture: chip.picture
                ground: plate.color
                rim: chip.color
            }
        }

        Label {
            id: value
            anchors.fill: parent
            anchors.leftMargin: 84
            anchors.rightMargin: 24
            bold: true
            size: 40
            horizontalAlignment: Text.AlignHCenter
            // A name is the player's own, of any length.
            elide: Text.ElideRight
        }

        Rectangle {
            id: mark
            x: parent.width - 32; y: -8; width: 40; height: 40; radius: 20
            color: Theme.coral
            Scene.active: false

            Icon { anchors.centerIn: parent; sprite: "priority_high"; size: 28; color: Theme.white }
        }
    }
}
