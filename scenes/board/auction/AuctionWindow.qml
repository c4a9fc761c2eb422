import QtQuick
import Vellocarta

// The auction: the lot and the bidders on the left, beside the land camera's close-up of the square.
BoardGameWindow {
    id: window

    objectName: "AuctionWindow"
    uiState: "AuctionWindow"
    type: "Modal"
    commonInMultiplayer: true

    Behaviour { type: "AuctionView" }

    Card {
        x: Theme.margin - 80 * (1 - window.openness)
        y: Math.max(Theme.margin, (window.height - 1080) / 2 + Theme.margin)
        width: 900
        height: bidders.y + bidders.height + Theme.gap

        AuctionLot {
            id: lot
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * x
        }

        Column {
            id: bidders
            x: lot.x
            y: lot.y + lot.height + Theme.smallGap
            width: lot.width
            spacing: Theme.smallGap

            BidderPanel { objectName: "Blue" }
            BidderPanel { objectName: "Red" }
            BidderPanel { objectName: "Green" }
            BidderPanel { objectName: "Yellow" }
        }
    }

    Keypad {}
}
