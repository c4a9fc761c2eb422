import QtQuick
import Vellocarta

// A round button with a symbol. The whole of its box takes taps, however small the disc.
Pressable {
    id: button

    /// The name of an icon.
    property string symbol
    property color color: Theme.paper
    property int diameter: 104

    implicitWidth: Math.max(Theme.touch, button.diameter)
    implicitHeight: implicitWidth

    Item {
        anchors.centerIn: parent
        width: button.diameter
        height: button.diameter + 10

        ButtonFace {
            id: face
            control: button
            color: button.color
            radius: button.diameter / 2

            Icon {
                anchors.centerIn: parent
                sprite: button.symbol
                size: Math.round(button.diameter * 0.56)
                color: face.ink
            }
        }
    }
}
