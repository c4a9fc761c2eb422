import QtQuick
import Vellocarta

// One line of the settings: an icon and a name, with its control as a child at the right.
Item {
    id: row

    property alias symbol: icon.sprite
    property alias key: name.key
    default property alias control: slot.data

    implicitHeight: 128

    Icon { id: icon; anchors.verticalCenter: parent.verticalCenter; color: Theme.sea }
    Label { id: name; x: 80; width: slot.x - x - Theme.smallGap; height: parent.height; size: 40 }
    Row { id: slot; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter }
}
