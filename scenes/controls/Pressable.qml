import QtQuick
import QtQuick.Templates as T
import Vellocarta

// A button without a look. Its click goes to the view that `view` names, or else the nearest one above.
T.AbstractButton {
    id: control

    /// False greys the control out. A suspended window makes its controls inert without that.
    property bool interactable: true
    property Behaviour view
    /// The view's handler for a click; empty for none.
    property string handler: "OnButtonClick"

    enabled: control.interactable
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    onClicked: {
        if (control.handler)
            control.view ? control.view.send(control.handler, control) : Scene.sendUpwards(control.handler);
    }

    Behaviour { type: "ClickSoundPlayer" }
}
