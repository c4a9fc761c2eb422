import QtQuick
import QtQuick.Layouts
import Vellocarta

// The buttons at the foot of a dialog, side by side in its middle.
RowLayout {
    Layout.alignment: Qt.AlignHCenter
    Layout.fillWidth: false
    spacing: Theme.gap
}
