import QtQuick
import Vellocarta

// A dialog's card that stands at the left, beside a close-up, and is closed by its own buttons.
DialogCard {
    anchors.centerIn: undefined
    anchors.verticalCenter: parent.verticalCenter
    anchors.verticalCenterOffset: 40
    width: 700
    closable: false
}
