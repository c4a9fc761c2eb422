import QtQuick
import Vellocarta

// The crown of a street's top level; the icon font has none.
Item {
    id: crown

    property color color

    component Point: Rectangle {
        /// Where it rises from the band, from -1 at the left to 1 at the right.
        required property real side

        x: crown.width * (0.5 + 0.26 * side) - width / 2
        y: crown.height * (side ? 0.27 : 0.19)
        width: crown.width * 0.17
        height: crown.height * 0.74 - y
        radius: width / 2
        rotation: 16 * side
        antialiasing: true
        color: crown.color

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 3
            width: parent.width * 1.35
            height: width
            radius: width / 2
            color: crown.color
        }
    }

    Point { side: -1 }
    Point { side: 0 }
    Point { side: 1 }

    Rectangle {
        x: crown.width * 0.18
        y: crown.height * 0.54
        width: crown.width - 2 * x
        height: crown.height * 0.32
        radius: height / 4
        color: crown.color
    }
}
