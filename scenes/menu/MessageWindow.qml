import QtQuick
import QtQuick.Layouts
import Vellocarta

// One short message, and a button to dismiss it.
DialogWindow {
    objectName: "MessageWindow"
    uiState: "MessageWindow"
    showOverlayLayer: true
    showBackgroundLayer: true
    symbol: "priority_high"
    accent: Theme.coral
    closable: false
    behaviours: Behaviour { type: "MessageWindowView" }

    Paragraph { objectName: "TXT_Message"; Layout.fillWidth: true; size: Theme.buttonSize }
    PushButton { objectName: "BTN_OK"; Layout.alignment: Qt.AlignHCenter; key: "OK"; color: Theme.sun; handler: "GoBack" }
}
