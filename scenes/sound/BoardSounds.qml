import QtQuick
import Vellocarta

// The sounds of a game.
SceneSounds {
    id: sounds

    /// These share two clips.
    readonly property var cardAndTaxSquares: [2, 4, 7, 17, 22, 33, 36, 38]

    function numbered(name: string, first: int, last: int): var {
        return Array.from({ length: last - first + 1 }, (_, index) => name + (first + index));
    }

    managerClass: "BoardSoundManager"
    music: "BoardMusic"
    clips: ["PlayerStepCompleted", "DoubleRoll", "LandCard", "LandTax", "BuyLand", "LandMortgaged", "LandUnmortgaged",
            "AuctionSold", "TradeOffer", "TradeCancel", "ExchangeCompleted", "GoToJail", "MyTurn", "TimerCountdown",
            "PlayerLost", "PlayerWin",
            ...sounds.numbered("Die", 1, 4), ...sounds.numbered("Level", 0, 5), ...sounds.numbered("Firework", 1, 3),
            ...sounds.numbered("Land", 0, 39).filter((_, id) => !sounds.cardAndTaxSquares.includes(id))]
}
