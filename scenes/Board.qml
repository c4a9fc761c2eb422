import QtQuick
import Vellocarta

// The game itself: the rules' managers, the island and the windows over it. Tree order is the order on the bus.
Item {
    anchors.fill: parent

    Behaviour { type: "RootGame" }

    BoardSounds {}

    Item {
        objectName: "Managers"

        Item { objectName: "Turn"; Behaviour { type: "TurnManager" } }
        Item { objectName: "Groups"; Behaviour { type: "GroupsManager" } }
        Item { objectName: "Squares"; Behaviour { type: "LandsManager" } }
        Item { objectName: "Reach"; Behaviour { type: "ReachManager" } }
        Item { objectName: "Results"; Behaviour { type: "GameOverManager" } }
        Item { objectName: "Network"; Behaviour { type: "BoardNetManager" } }

        // The root switches these on in its first frame.
        Item { objectName: "Players"; Scene.active: false; Behaviour { type: "PlayersManager" } }
        Item { objectName: "Cards"; Scene.active: false; Behaviour { type: "CardsManager" } }
        Item { objectName: "Auction"; Scene.active: false; Behaviour { type: "AuctionManager" } }
        Item { objectName: "Trade"; Scene.active: false; Behaviour { type: "TradeManager" } }
        Item { objectName: "Status"; Scene.active: false; Behaviour { type: "StatusManager" } }
        Item { objectName: "OnlineRoster"; Scene.active: false; Behaviour { type: "OnlineRoster" } }
    }

    BoardStage {
        id: stage
        environment: CityEnvironment { closeUp: stage.closeUp }

        BoardCity { eye: stage.eye }
        BoardScenery { closeUp: stage.closeUp }
    }

    BoardCanvas {}
    BoardServices {}
    ProgressNotice {}
}
