import QtQuick
import QtQuick.Layouts
import Vellocarta

// The pause: the sound and music switches, the way back to the game and the way out.
DialogWindow {
    id: window
    objectName: "PauseWindow"

    /// The question that is asked before leaving.
    required property Item exitWindow
    readonly property Behaviour view: pauseView

    windowClass: "BoardWindow"
    uiState: "PauseWindow"
    showOverlayLayer: true
    opacity: window.covered ? 0 : window.openness
    titleKey: "Paused"
    symbol: "pause"
    cardWidth: 800
    closable: false
    behaviours: Behaviour { id: pauseView; type: "PauseWindowView" }

    ColumnLayout {
        Layout.leftMargin: Theme.gap
        Layout.rightMargin: Theme.gap
        spacing: 0

        PauseSwitchRow { key: "Sound"; symbol: "volume_up"; OnOffSwitch { objectName: "SLDR_Sound" } }
        PauseSwitchRow { key: "Music"; symbol: "music_note"; OnOffSwitch { objectName: "SLDR_Music" } }
    }

    PushButton {
        objectName: "BTN_Continue"
        Layout.fillWidth: true
        implicitHeight: 140
        key: "Continue"
        symbol: "play_arrow"
        color: Theme.sun
    }

    PushButton {
        objectName: "BTN_Menu"
        Layout.fillWidth: true
        labelName: "TXT_Menu"
        symbol: "logout"
        color: Theme.sand
        onClicked: Scene.sendUpwards("OpenWindow", window.exitWindow)
    }
}
