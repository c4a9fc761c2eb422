import QtQuick
import Vellocarta

// A two-position switch. To code it is a slider whose value is 0 or 1.
Pressable {
    id: control

    property real value: 0
    readonly property real minValue: 0
    readonly property real maxValue: 1
    /// The icons on the knob, and the track's colours, in the two positions.
    property string symbolWhenOn: "check"
    property string symbolWhenOff: "close"
    property color colorWhenOn: Theme.sea
    property color colorWhenOff: Theme.coral

    function setValue(value: real) {
        control.value = value >= 0.5 ? 1 : 0;
    }

    implicitWidth: 180
    implicitHeight: Theme.touch
    handler: ""

    onClicked: control.setValue(1 - control.value)
    onValueChanged: control.view ? control.view.send("OnSliderValueChanged", control) : Scene.sendUpwards("OnSliderValueChanged")

    Rectangle {
        id: track
        objectName: "Background"
        anchors.verticalCenter: parent.verticalCenter
        width: control.width
        height: 88
        radius: height / 2
        color: !control.interactable ? Theme.disabled : control.value ? control.colorWhenOn : control.colorWhenOff

        Rectangle {
            x: 8 + control.value * (track.width - width - 16)
            y: 8
            width: track.height - 16
            height: width
            radius: width / 2
            color: control.down ? Theme.sand : Theme.white

            Behavior on x { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad } }

            Icon {
                anchors.centerIn: parent
                sprite: control.value ? control.symbolWhenOn : control.symbolWhenOff
                size: 48
                color: track.color
            }
        }
    }
}
