import QtQuick
import Vellocarta

// The 2D half of the board scene: its stack of windows, and what lies over the board during play.
ScaledCanvas {
    id: canvas
    objectName: "BoardCanvas"

    Behaviour {
        type: "WindowsManager"
        property Item startWindow: mainWindow
        property Item dimmerLayer: dimmer
        property Item overlayLayer: overlay
    }
    Behaviour { type: "BoardWindowsHandler" }
    Behaviour { id: ui; type: "UiManager"; property string topWindow }

    MainBoardWindow {
        id: mainWindow
        boardInView: ui.topWindow === "MainBoardWindow" || ui.topWindow === "TurnWindow"
    }
    BoardOverlay { id: overlay; playing: mainWindow.boardInView }

    Dimmer {
        id: dimmer
        // In jail the close-up behind it is the point of the scene.
        opacity: ui.topWindow === "TurnWindow" ? 0.25 : 1
    }

    TurnWindow {}
    LandWindow { id: landWindow }
    PlayerWindow { id: playerWindow }
    CardWindow { id: cardWindow }
    AuctionWindow { id: auctionWindow }
    TradeWindow { id: tradeWindow }
    PauseWindow { id: pauseWindow; exitWindow: exitWindow }
    ExitToMenuWindow { id: exitWindow; pauseView: pauseWindow.view }
    GameOverWindow { id: gameOverWindow }
    BoardLoadingWindow { id: loadingWindow }

    // A closing window is inert at once, yet a press on it while it fades out is meant for it and not for the board
    // beneath: this takes what no window above has taken. The two windows through which the board is seen and
    // tapped, the main and the turn window, do not count.
    MouseArea {
        z: -1
        anchors.fill: parent
        enabled: landWindow.fading || playerWindow.fading || cardWindow.fading || auctionWindow.fading
            || tradeWindow.fading || pauseWindow.fading || exitWindow.fading || gameOverWindow.fading
            || loadingWindow.fading
        onWheel: wheel => wheel.accepted = true
    }

    TopDelta {
        z: 1
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        showsMoney: ui.topWindow === "LandWindow" || ui.topWindow === "PlayerWindow"
        visible: showsMoney || ui.topWindow === "AuctionWindow" || ui.topWindow === "GameOverWindow"
    }
}
