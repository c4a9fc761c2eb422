import QtQuick
import QtQuick.Templates as T
import Vellocarta

// A slider over whole numbers. It reports every change of `value` to its view.
T.Slider {
    id: control

    property real minValue: 0
    property real maxValue: 1
    property bool interactable: true
    property Behaviour view
    property color color: Theme.sea

    readonly property color _color: control.interactable ? control.color : Theme.disabledInk

    function setValue(value: real) {
        control.value = Math.round(value);
    }

    implicitWidth: 480
    implicitHeight: Theme.touch
    enabled: control.interactable
    focusPolicy: Qt.NoFocus
    from: control.minValue
    to: Math.max(control.minValue, control.maxValue)
    stepSize: 1
    snapMode: T.Slider.SnapAlways

    onValueChanged: control.view ? control.view.send("OnSliderValueChanged", control) : Scene.sendUpwards("OnSliderValueChanged")

    background: Rectangle {
        y: (control.height - height) / 2
        width: control.width
        height: 24
        radius: 12
        color: Theme.line

        Rectangle {
            width: control.handle ? control.handle.x + control.handle.width / 2 : 0
            height: parent.height
            radius: parent.radius
            color: control._color
        }
    }

    handle: Rectangle {
        x: control.visualPosition * (control.width - width)
        y: (control.height - height) / 2
        width: 72
        height: 72
        radius: 36
        scale: control.pressed ? 1.15 : 1
        color: Theme.white
        border.width: 12
        border.color: control._color
    }
}
