import QtQuick
import QtQuick.Layouts
import Vellocarta

// A property's name, owner and level, and who owns each square of its group.
Card {
    id: bar
    objectName: "LandTopBar"

    width: 1080
    height: 128
    radius: Theme.radius + 4

    Behaviour { type: "LandTopBarView" }

    RowLayout {
        anchors { fill: parent; leftMargin: 16; rightMargin: Theme.gap }
        spacing: Theme.gap - 4

        GroupIcon { objectName: "IMG_Group" }

        ColumnLayout {
            spacing: -2

            Item {
                id: name
                objectName: "TXT_PropertyName"

                property string caption
                property color color

                Layout.fillWidth: true
                implicitHeight: 62
                visible: name.caption !== ""

                Label { anchors.fill: parent; caption: name.caption; heading: true; size: 48; color: Theme.legible(name.color) }
            }

            Label {
                id: owner
                objectName: "TXT_OwnerName"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                visible: owner.caption !== ""
                // A name in its colour, or nothing for the bank's lands.
                alwaysStyled: true
                bold: true
                size: name.visible ? 32 : 48
            }
        }

        Rectangle {
            objectName: "PNL_FaceOwner"
            implicitWidth: 96
            implicitHeight: 96
            radius: 12
            visible: face.sprite !== ""
            color: Theme.line

            Image {
                id: face
                objectName: "IMG_FaceOwner"

                property string sprite

                anchors { fill: parent; margins: 6 }
                source: face.sprite
                fillMode: Image.PreserveAspectCrop
            }
        }

        LevelMarks { objectName: "Level"; size: 52; Scene.active: false }

        Row {
            GroupSlot { objectName: "LandInfo0" }
            GroupSlot { objectName: "LandInfo1" }
            GroupSlot { objectName: "LandInfo2" }
            GroupSlot { objectName: "LandInfo3" }
        }
    }
}
