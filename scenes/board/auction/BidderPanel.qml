import QtQuick
import Vellocarta

// One bidder of the auction, named after the player's colour. It opens to show its controls while a person at this
// device has to bid. PlayerAuctionView sets the properties.
Rectangle {
    id: panel

    /// "Disabled", "Enabled", "CantBet", "Passed" or "Winner".
    property string look: "Disabled"
    /// A person at this device decides for the player.
    property bool mayAct: false
    /// The player holds the standing bid.
    property bool leading: false
    property color playerColor: Theme.sea
    /// A computer player that the setup showed as one bids; its badge then shows the same robot.
    property bool isComputer: false
    /// Online, during the player's turn: the countdown runs, with these seconds and this share of the time left.
    property bool timed: false
    property int seconds: 0
    property real timeLeft: 1

    readonly property bool _onTurn: panel.look === "Enabled" || panel.look === "CantBet"
    readonly property bool _open: panel._onTurn && panel.mayAct
    readonly property bool _bidding: panel._open && panel.look === "Enabled"
    readonly property bool _out: panel.look === "Passed"
    readonly property bool _won: panel.look === "Winner"
    readonly property color _ink: panel._out ? Theme.softInk : Theme.ink
    readonly property int _headHeight: 108

    width: parent.width
    height: panel._open ? pass.y + pass.height + Theme.smallGap + 8 : panel._headHeight
    radius: Theme.radius
    color: panel._won ? Theme.sun : panel._onTurn ? Theme.white : panel._out ? Theme.disabled : Theme.sand
    border.width: panel._onTurn ? 5 : 0
    border.color: panel.playerColor

    Behaviour { type: "PlayerAuctionView" }

    Rectangle {
        id: badge
        x: Theme.gap - 4
        y: (panel._headHeight - height) / 2
        width: 76
        height: width
        radius: width / 2
        color: panel.playerColor
        opacity: panel._out ? 0.45 : 1

        Icon {
            anchors.centerIn: parent
            sprite: panel._won ? "star" : panel._out ? "close" : panel.leading ? "gavel"
                  : panel.isComputer ? "smart_toy" : "person"
            size: 46
            color: Theme.inkOn(panel.playerColor)
        }
    }

    Label {
        id: name
        objectName: "TXT_Name"
        property bool mayElide: true
        elide: Text.ElideRight
        x: badge.x + badge.width + Theme.gap - 4
        y: 10
        width: 300
        height: 50
        bold: true
        color: panel._ink
    }

    Label {
        objectName: "TXT_Money"
        x: name.x
        y: name.y + name.height
        width: name.width
        height: 36
        size: Theme.smallSize
        color: panel._won ? Theme.ink : Theme.softInk
    }

    Label {
        id: caption
        objectName: "TXT_Bet"
        x: panel.width - width - Theme.margin
        y: 8
        width: 290
        height: 36
        key: panel._won ? "AuctionWinner" : panel._out ? "AuctionPassed" : panel.look === "CantBet" ? "AuctionCantBid"
           : panel._bidding ? "AuctionYourBid" : panel._onTurn ? "AuctionThinking"
           : panel.leading ? "AuctionLeading" : "AuctionWaiting"
        size: Theme.smallSize
        color: panel._won ? Theme.ink : Theme.softInk
        horizontalAlignment: Text.AlignRight
    }

    Label {
        objectName: "TXT_BetValue"
        x: caption.x
        y: caption.y + caption.height
        width: caption.width
        height: 56
        bold: true
        size: Theme.titleSize - 8
        color: panel._ink
        horizontalAlignment: Text.AlignRight
    }

    CountdownBar {
        x: name.x + name.width + Theme.smallGap
        y: (panel._headHeight - height) / 2
        visible: panel.timed
        local: panel.mayAct
        seconds: panel.seconds
        fillAmount: panel.timeLeft
    }

    ValueSlider {
        objectName: "SLDR_Bet"
        x: Theme.margin
        y: panel._headHeight - Theme.smallGap
        width: keypad.x - x - Theme.gap
        visible: panel._bidding
        color: panel.playerColor
    }

    IconButton {
        id: keypad
        objectName: "BTN_Calc"
        x: panel.width - width - Theme.smallGap - 4
        y: panel._headHeight - Theme.smallGap
        visible: panel._bidding
        diameter: 92
        symbol: "dialpad"
        color: Theme.mist
    }

    PushButton {
        id: pass
        objectName: "BTN_Cancel"
        x: Theme.gap
        y: panel._bidding ? keypad.y + keypad.height + 8 : panel._headHeight + 8
        width: panel._bidding ? 290 : panel.width - 2 * x
        visible: panel._open
        key: "AuctionPass"
        color: Theme.sand
    }

    PushButton {
        objectName: "BTN_Bet"
        x: pass.x + pass.width + Theme.gap
        y: pass.y
        width: panel.width - x - Theme.gap
        visible: panel._bidding
        key: "AuctionBid"
        symbol: "gavel"
        color: Theme.sun
    }
}
