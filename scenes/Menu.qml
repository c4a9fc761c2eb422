import QtQuick
import Vellocarta

// The menu scene.
Item {
    objectName: "Menu"

    Behaviour { type: "RootMenu" }

    ScaledCanvas {
        objectName: "MenuCanvas"

        Behaviour { type: "WindowsManager"; property Item dimmerLayer: dimmer }
        Behaviour { type: "MenuWindowsHandler"; property Item wndExitGame: exitGame }

        Dimmer { id: dimmer }
        GameWindow {
            uiState: "MainMenuWindow"
            GameLogo { x: 100; y: 60 }
            Card { x: 1100; y: 60; width: 700; height: 900
              Column { x: 40; y: 40; spacing: 20
                DropdownBox { z: 1; options: ["English", "Русский"] }
                PushButton { key: "OK"; symbol: "play_arrow"; color: Theme.sun }
                Row { PushButton { key: "Cancel"; interactable: false } IconButton { symbol: "settings"; color: Theme.sea } }
                OnOffSwitch {}
                ValueSlider { maxValue: 10; value: 4 }
                InputBox { placeholderKey: "Player" }
            } }
        }
        DialogWindow { id: exitGame; uiState: "ExitGameWindow"; titleKey: "Close"; symbol: "logout"; PushButton { key: "Yes" } }
    }
}
