import QtQuick
import QtQuick.Layouts
import Vellocarta

// Says, in a column of a dialog, what a stand-in service does not really do.
Rectangle {
    id: note

    property alias key: text.key
    property alias args: text.args

    Layout.fillWidth: true
    implicitHeight: Math.max(icon.height, text.implicitHeight) + 2 * Theme.gap
    radius: Theme.smallRadius
    color: Theme.mist

    Icon {
        id: icon
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        sprite: "info"
        size: 48
        color: Theme.sea
    }

    Paragraph {
        id: text
        x: icon.x + icon.width + Theme.gap
        width: note.width - x - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.smallSize
        horizontalAlignment: Text.AlignLeft
    }
}
