import QtQuick
import QtQuick.Layouts
import Vellocarta

// A setting with its icon and name, and the switch that is put in it.
RowLayout {
    property alias key: label.key
    property alias symbol: icon.sprite

    spacing: Theme.gap

    Icon { id: icon; size: 64; color: Theme.softInk }
    Label { id: label; Layout.fillWidth: true; size: Theme.buttonSize }
}
