import QtQuick
import QtQuick.Layouts
import Vellocarta

// Asks before the game ends.
DialogWindow {
    id: window

    /// The view that ends the game, perhaps after a question of its own.
    required property Behaviour lastQuestion

    objectName: "ExitGameWindow"
    uiState: "ExitGameWindow"
    showOverlayLayer: true
    titleKey: "ExitGameTitle"
    symbol: "logout"
    closable: false

    Paragraph { Layout.fillWidth: true; key: "ExitGameQuestion" }

    RowLayout {
        spacing: Theme.gap

        PushButton { objectName: "BTN_Quit"; Layout.fillWidth: true; key: "Quit"; color: Theme.sand; view: window.lastQuestion; handler: "AskOrExit" }
        PushButton { objectName: "BTN_Stay"; Layout.fillWidth: true; key: "Stay"; color: Theme.sun; handler: "GoBack" }
    }
}
