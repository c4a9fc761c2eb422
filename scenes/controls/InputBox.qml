import QtQuick
import QtQuick.Templates as T
import Vellocarta

// A one-line input field. Angle brackets cannot be typed, since what is typed ends up inside markup.
T.TextField {
    id: control

    /// The key of the hint shown while the field is empty; empty for none.
    property string placeholderKey
    /// "correct", "incorrect" or "disabled".
    property string sprite: "correct"
    property bool interactable: true
    property Behaviour view

    function _report(handler: string) {
        control.view ? control.view.send(handler, control) : Scene.sendUpwards(handler);
    }

    implicitWidth: 520
    implicitHeight: 104
    leftPadding: 28
    rightPadding: 28
    enabled: control.interactable
    maximumLength: 20
    validator: RegularExpressionValidator { regularExpression: /[^<>]*/ }
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    color: control.interactable ? Theme.ink : Theme.disabledInk
    selectionColor: Theme.sky
    selectedTextColor: Theme.ink
    font.family: Theme.bodyFont
    font.weight: Font.DemiBold
    font.pixelSize: Theme.bodySize
    font.hintingPreference: Font.PreferNoHinting

    onTextChanged: control._report("OnInputFieldValueChanged")
    onEditingFinished: control._report("OnInputFieldEndEdit")
    onAccepted: control.focus = false

    background: Rectangle {
        radius: Theme.smallRadius + 4
        color: control.sprite === "disabled" || !control.interactable ? Theme.disabled : Theme.white
        border.width: control.activeFocus || control.sprite === "incorrect" ? 5 : 3
        border.color: control.sprite === "incorrect" ? Theme.coral : control.activeFocus ? Theme.sea : Theme.line

        Label {
            anchors.fill: parent
            anchors.leftMargin: control.leftPadding
            anchors.rightMargin: control.rightPadding
            visible: control.length === 0 && control.preeditText === ""
            key: control.placeholderKey
            color: Theme.softInk
        }
    }
}
