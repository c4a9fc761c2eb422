import QtQuick
import Vellocarta

// The choice between a game on this device and one online.
MenuPage {
    id: window

    required property Item singleplayerWindow

    objectName: "NewGameWindow"
    uiState: "NewGameWindow"
    titleKey: "NewGame"
    cardHeight: 830
    behaviours: Behaviour { type: "NewGameWindowView" }

    GameKindButton {
        objectName: "BTN_ChooseSingleplayer"
        width: parent.width / 2 - 20
        height: parent.height
        color: Theme.sun
        symbol: "groups"
        titleKey: "OnOneDevice"
        descriptionKey: "OnOneDeviceDescription"
        tokens: ["Duck", "Car", "Dog", "Rabbit"]
        onClicked: Scene.sendUpwards("OpenWindow", window.singleplayerWindow)
    }

    GameKindButton {
        objectName: "BTN_ChooseMultiplayer"
        anchors.right: parent.right
        width: parent.width / 2 - 20
        height: parent.height
        color: Theme.sea
        symbol: "public"
        titleKey: "PlayOnline"
        descriptionKey: "PlayOnlineDescription"
        tokens: ["Yacht", "Aircraft", "Fox"]
    }
}
