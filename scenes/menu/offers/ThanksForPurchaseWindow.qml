import QtQuick
import QtQuick.Layouts
import Vellocarta

// The thank-you after a bundle has been bought.
DialogWindow {
    objectName: "ThanksForPurchaseWindow"
    uiState: "ThanksForPurchaseWindow"
    showOverlayLayer: true
    titleKey: "ThanksForPurchase"
    symbol: "favorite"
    accent: Theme.coral
    closable: false
    behaviours: Behaviour { type: "ThanksForPurchaseWindow" }

    Paragraph { Layout.fillWidth: true; key: "ThanksForPurchaseText" }
    PushButton { objectName: "BTN_OK"; Layout.alignment: Qt.AlignHCenter; key: "OK"; color: Theme.sun }
}
