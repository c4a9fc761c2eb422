import QtQuick
import Vellocarta

// What goes with the carousel: its arrows, the palette, and the name, story and price of the item in focus.
Item {
    id: panel

    /// An arrow was pressed: -1 for the item to the left, 1 for the one to the right.
    signal stepped(int direction)

    IconButton { objectName: "BTN_PreviousItem"; x: Theme.margin; y: 440; symbol: "chevron_left"; onClicked: panel.stepped(-1) }
    IconButton { objectName: "BTN_NextItem"; x: parent.width - width - Theme.margin; y: 440; symbol: "chevron_right"; onClicked: panel.stepped(1) }

    DicePalette { objectName: "Palitra"; anchors.horizontalCenter: parent.horizontalCenter; y: 716; Scene.active: false }

    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 842
        width: 1704
        height: 200

        Label { objectName: "TXT_ItemName"; x: Theme.padding; y: 22; width: 940; height: 70; heading: true; size: 52 }

        Paragraph {
            objectName: "TXT_ItemDescription"
            x: Theme.padding; y: 92; width: 940; height: 92
            size: 32
            color: Theme.softInk
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignTop
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 40
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap

            PushButton { objectName: "BTN_BuyForKin"; width: 280; labelName: "TXT_BuyValue"; symbol: "diamond"; color: Theme.plum; Scene.active: false }
            PushButton { objectName: "BTN_BuyForMoney"; width: 340; labelName: "TXT_BuyValue"; symbol: "attach_money"; color: Theme.sun; Scene.active: false }
            PushButton { objectName: "BTN_Select"; width: 400; key: "Select"; symbol: "check"; color: Theme.sun; Scene.active: false }

            Row {
                objectName: "IMG_Selected"
                height: Theme.touch
                rightPadding: Theme.gap
                spacing: Theme.smallGap

                Icon { anchors.verticalCenter: parent.verticalCenter; sprite: "check_circle"; size: 64; color: Theme.leaf }
                Label { height: parent.height; key: "Selected"; heading: true; size: Theme.buttonSize; color: Theme.leaf }
            }
        }
    }
}
