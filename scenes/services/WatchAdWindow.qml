import QtQuick
import QtQuick.Layouts
import Vellocarta

// Offers the rewarded advert.
DialogWindow {
    id: window

    /// The main menu's view, which handles the buttons.
    property Behaviour view

    objectName: "WatchAdWindow"
    uiState: "WatchAdWindow"
    showOverlayLayer: true
    titleKey: "WatchAdTitle"
    symbol: "ondemand_video"
    closable: false

    Paragraph { Layout.fillWidth: true; key: "WatchAdQuestion" }

    DialogAnswers {
        PushButton { objectName: "BTN_WatchAdCanceled"; key: "RateUsNo"; color: Theme.sand; view: window.view }
        PushButton {
            objectName: "BTN_WatchRewardedAd"
            key: "WatchAdYes"
            symbol: "play_arrow"
            color: Theme.sun
            view: window.view
        }
    }
}
