import QtQuick
import Vellocarta

// A square picture shown as a disc, or a symbol while there is none.
Item {
    id: disc

    /// A URL; empty for none.
    property string picture
    property string symbol: "person"
    /// The colour of what the disc stands on, with which the picture's corners are covered.
    property color ground: Theme.paper
    property color rim: Theme.line
    property int rimWidth: 4

    implicitWidth: 160
    implicitHeight: disc.width
    clip: true

    Rectangle {
        anchors.fill: parent
        color: Theme.mist
    }

    Icon {
        anchors.centerIn: parent
        visible: disc.picture === ""
        sprite: disc.symbol
        size: Math.round(disc.width * 0.62)
        color: Theme.sea
    }

    Image {
        anchors.fill: parent
        source: disc.Scene.drawn ? disc.picture : ""
        mipmap: true
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -border.width + 1
        radius: width / 2
        color: "transparent"
        border.width: disc.width / 4
        border.color: disc.ground
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: disc.rimWidth
        border.color: disc.rim
    }
}
