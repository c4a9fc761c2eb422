import QtQuick
import Vellocarta

// A line of text on a light pill, readable over the board.
Rectangle {
    id: pill

    property alias caption: label.caption
    property alias key: label.key
    property alias size: label.size
    property int padding: Theme.margin
    property int maximumWidth: 1200

    width: label.width + 2 * pill.padding
    height: 68
    radius: height / 2
    color: Theme.paper

    Label {
        id: label
        anchors.centerIn: parent
        width: Math.min(Math.ceil(label.implicitWidth), pill.maximumWidth - 2 * pill.padding)
        size: 32
    }
}
