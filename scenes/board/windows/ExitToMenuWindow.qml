import QtQuick
import QtQuick.Layouts
import Vellocarta

// Asks before the board is left, and says what becomes of the game.
DialogWindow {
    id: window
    objectName: "ExitToMenuWindow"

    /// The view that leaves the board.
    required property Behaviour pauseView

    windowClass: "BoardWindow"
    uiState: "ExitToMenuWindow"
    showOverlayLayer: true
    titleKey: "LeaveGameTitle"
    symbol: "logout"
    accent: Theme.coral
    closable: false
    behaviours: Behaviour { type: "ExitToMenuWindowView" }

    Paragraph { objectName: "TXT_Exit"; Layout.fillWidth: true; key: "LeaveGameOnline" }
    Paragraph { objectName: "TXT_ExitSaved"; Layout.fillWidth: true; key: "LeaveGameSaved" }

    RowLayout {
        Layout.topMargin: Theme.smallGap
        spacing: Theme.gap

        PushButton {
            objectName: "BTN_GoToMenu"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            key: "LeaveGame"
            color: Theme.coral
            view: window.pauseView
        }
        PushButton {
            objectName: "BTN_Stay"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            key: "StayInGame"
            color: Theme.sun
        }
    }
}
