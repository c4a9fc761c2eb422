import QtQuick
import Vellocarta

// The look of a button: a toy key that stands on a darker lip and sinks into it when pressed. Its
// children sit on the key.
Item {
    id: face

    required property Pressable control
    property color color
    property real radius: Theme.radius
    default property alias content: top.data

    /// The colour for whatever stands on the key.
    readonly property color ink: face.control.interactable ? Theme.inkOn(face.color) : Theme.disabledInk
    readonly property color _fill: face.control.interactable ? face.color : Theme.disabled
    readonly property int _lip: 10

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: face._lip
        radius: face.radius
        color: Qt.darker(face._fill, face._fill.hslLightness > 0.85 ? 1.2 : 1.35)
    }

    Rectangle {
        id: top
        y: face.control.down || !face.control.interactable ? face._lip - 3 : 0
        width: face.width
        height: face.height - face._lip
        radius: face.radius
        color: face.control.down ? Qt.darker(face._fill, 1.08) : face.control.hovered ? Qt.lighter(face._fill, 1.06) : face._fill
    }
}
