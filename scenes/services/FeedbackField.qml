import QtQuick
import QtQuick.Layouts
import Vellocarta

// A field for a few lines of feedback, with a counter in its corner.
InputBox {
    /// The counter's object name, for the code that writes it.
    property alias counterName: counter.objectName

    Layout.fillWidth: true
    implicitHeight: 240
    topPadding: Theme.gap
    placeholderKey: "FeedbackPlaceholder"
    wrapMode: TextInput.Wrap
    verticalAlignment: TextInput.AlignTop

    Label {
        id: counter
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: Theme.gap
        anchors.bottomMargin: Theme.smallGap
        size: Theme.smallSize
        color: Theme.softInk
    }
}
