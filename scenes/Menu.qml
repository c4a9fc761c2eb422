import QtQuick
import Vellocarta

// The menu scene: the island behind a stack of windows.
Item {
    objectName: "Menu"

    Behaviour { type: "RootMenu" }

    SceneSounds { music: "MenuMusic" }

    MenuBackdrop {
        anchors.fill: parent
        visible: market.openness < 1
        animated: mainMenu.visible && mainMenu.enabled
        islandX: 0.22
    }

    ScaledCanvas {
        objectName: "MenuCanvas"

        Behaviour {
            type: "WindowsManager"
            property Item startWindow: mainMenu
            property Item backgroundLayer: veil
            property Item dimmerLayer: dimmer
            property Item overlayLayer: topBar
        }

        Behaviour {
            type: "MenuWindowsHandler"
            property Item wndExitGame: exitGame
            property Item wndNewGame: newGame
            property Item wndLoading: loading
            property Item wndMessage: message
            property Item wndMarket: market
            property Item wndTutorial: tutorial
            property Item wndAskTutorial: askTutorial
            property Item wndMultiplayer: multiplayer
            property Item wndThanksForPurchase: thanks
            property Item wndAdReward: adReward
            property Item wndAskUpdate: askUpdate
            property Item wndKinWindow: wallet
        }

        Behaviour { type: "TutorialManager" }
        Behaviour { id: lobby; type: "MenuNetManager" }
        Behaviour { type: "ChatController" }

        Rectangle {
            id: veil
            objectName: "BackgroundLayer"
            anchors.fill: parent
            color: "#4D124A80"
            Scene.active: false
        }

        Dimmer { id: dimmer }

        MainMenuWindow {
            id: mainMenu
            marketWindow: market
            settingsWindow: settings
            rulesWindow: rules
            salesWindow: sales
            exitWindow: exitGame
            advertWindow: watchAd
        }

        NewGameWindow { id: newGame; singleplayerWindow: singleplayer }
        SingleplayerWindow { id: singleplayer }
        MultiplayerWindow { id: multiplayer; manager: lobby }
        SettingsWindow { id: settings; feedbackWindow: feedback }
        MarketWindow { id: market }
        HowToPlayWindow { id: rules }
        TutorialWindow { id: tutorial }
        AskTutorialWindow { id: askTutorial; view: tutorial.view }
        KeysWindow { id: keys }
        SalesWindow { id: sales }
        ThanksForPurchaseWindow { id: thanks }
        MessageWindow { id: message }
        ExitGameWindow { id: exitGame; lastQuestion: askNotifications.view }
        WalletWindow { id: wallet }
        AskUpdateWindow { id: askUpdate }
        FeedbackWindow { id: feedback }
        AskNotificationsWindow { id: askNotifications }
        WatchAdWindow { id: watchAd; view: mainMenu.view }
        AdRewardWindow { id: adReward; view: mainMenu.view }
        MenuLoadingWindow { id: loading }

        MenuTopBar { id: topBar; profileWindow: settings; keysWindow: keys }

        // Last, so that the windows are on the bus when it announces the offer.
        Item {
            objectName: "SpecialOffers"
            Behaviour { type: "SpecialOfferManager" }
        }
    }

    MenuServices {}
    FeedbackPopup {}
    ProgressNotice {}
}
