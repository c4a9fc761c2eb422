import QtQuick
import QtQuick.Layouts
import Vellocarta

// Offers the tutorial on the way to the first game.
DialogWindow {
    id: window

    /// The tutorial's view, which serves the two buttons.
    required property Behaviour view

    objectName: "AskTutorialWindow"
    uiState: "AskTutorial"
    showOverlayLayer: true
    titleKey: "AskTutorialTitle"
    symbol: "school"
    closable: false

    Paragraph { Layout.fillWidth: true; key: "AskTutorialText" }

    RowLayout {
        spacing: Theme.gap

        PushButton { objectName: "BTN_Skip"; Layout.fillWidth: true; key: "Skip"; color: Theme.sand; view: window.view }
        PushButton { objectName: "BTN_Launch"; Layout.fillWidth: true; key: "ShowMe"; color: Theme.sun; view: window.view }
    }
}
