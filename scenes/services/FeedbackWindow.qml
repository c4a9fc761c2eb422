import QtQuick
import QtQuick.Layouts
import Vellocarta

// Sends the player's wish.
DialogWindow {
    objectName: "FeedbackWindow"
    uiState: "FeedbackWindow"
    showOverlayLayer: true
    titleKey: "FeedbackTitle"
    symbol: "feedback"
    cardWidth: 1200
    behaviours: Behaviour { type: "FeedbackWindowView" }

    Paragraph { Layout.fillWidth: true; key: "FeedbackQuestion" }

    FeedbackField {
        objectName: "INPT_IWish"
        maximumLength: 120
        counterName: "TXT_IWishCharacterLimit"
    }

    Paragraph {
        objectName: "TXT_ConnectionProblem"
        Layout.fillWidth: true
        key: "FeedbackConnectionProblem"
        color: Theme.coral
    }

    DialogAnswers {
        PushButton { objectName: "BTN_Send"; key: "FeedbackSend"; symbol: "send"; color: Theme.sun }
    }
}
