import QtQuick
import QtQuick.Layouts
import Vellocarta

// The two ways to more keys.
DialogWindow {
    objectName: "KeysWindow"
    uiState: "KeysWindow"
    showOverlayLayer: true
    titleKey: "Keys"
    symbol: "vpn_key"
    accent: Theme.sun
    behaviours: Behaviour { type: "KeysWindowView" }

    Paragraph { Layout.fillWidth: true; key: "KeysExplanation" }
    PushButton { objectName: "BTN_WatchRewardedAd"; Layout.fillWidth: true; key: "WatchAdForKey"; symbol: "smart_display"; color: Theme.sun }
    PushButton { objectName: "BTN_Market"; Layout.fillWidth: true; key: "KeyPacks"; symbol: "storefront" }
}
