import QtQuick
import Vellocarta

// A button with a label and an optional symbol. Children are drawn over it.
Pressable {
    id: button

    property alias key: label.key
    property alias args: label.args
    property alias caption: label.caption
    /// The label's object name, for code that writes it.
    property alias labelName: label.objectName
    property alias size: label.size
    /// The name of an icon.
    property string symbol
    /// `Theme.sun` for the one main action of a screen; else sea, leaf, coral or sand.
    property color color: Theme.sea

    readonly property int _symbolWidth: button.symbol ? icon.size + Theme.smallGap + 4 : 0

    implicitWidth: Math.max(260, label.implicitWidth + button._symbolWidth + 2 * 40)
    implicitHeight: Theme.touch

    ButtonFace {
        id: face
        control: button
        color: button.color

        Row {
            anchors.centerIn: parent
            spacing: Theme.smallGap + 4

            Icon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                visible: button.symbol !== ""
                sprite: button.symbol
                size: Math.round(label.size * 1.3)
                color: face.ink
            }

            Label {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 3
                width: Math.min(Math.ceil(label.implicitWidth), button.width - button._symbolWidth - 2 * Theme.gap)
                heading: true
                size: Theme.buttonSize
                color: face.ink
            }
        }
    }
}
