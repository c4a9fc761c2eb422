import QtQuick
import Vellocarta

// A trade: a panel for each party, with what they give meeting in the middle. TradeWindowView sets the properties.
BoardGameWindow {
    id: window

    /// "Offer", "TransferDevice" or "Respond".
    property string phase: "Offer"
    /// A person at this device holds the trade.
    property bool mayAct: false
    /// The deal and cancel buttons show; they also do while a computer player weighs an offer on this device.
    property bool mayAnswer: false
    /// Online the move's time runs on during a trade, with these seconds and this share of it left.
    property bool timed: false
    property int seconds: 0
    property real timeLeft: 1

    readonly property bool _responding: window.phase === "Respond"
    readonly property TradeChip _dragged: dragContainer.children[0] as TradeChip
    readonly property Item _dragOrigin: window._dragged ? window._dragged.liftedFrom : null

    objectName: "TradeWindow"
    uiState: "TradeWindow"
    type: "Modal"
    showDimmerLayer: true

    Behaviour { type: "TradeWindowView" }

    Card {
        id: card
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4
        width: Math.min(window.width - 2 * Theme.gap, 2200)
        height: window.height - 2 * Theme.gap
        scale: 0.94 + 0.06 * window.openness

        Label {
            id: title
            objectName: "TXT_Trade"
            x: Theme.padding
            y: Theme.smallGap + 4
            height: 88
            key: "TradeTitle"
            heading: true
            size: Theme.titleSize
        }

        Label {
            objectName: "TXT_Guidance"
            x: title.x + title.width + Theme.padding
            y: title.y - 4
            width: card.width - x - Theme.padding
            height: title.height
            horizontalAlignment: Text.AlignRight
        }

        TradePanel {
            id: near
            objectName: "TradeFromPlayer"
            x: Theme.gap
            y: title.y + title.height
            width: (card.width - swap.width) / 2 - x
            height: deal.y - y - Theme.smallGap
            editable: window.mayAct
            dragOrigin: window._dragOrigin
        }

        Icon {
            id: swap
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: near.verticalCenter
            sprite: "swap_horiz"
            size: 72
            color: Theme.softInk
        }

        TradePanel {
            objectName: "TradeToPlayer"
            x: swap.x + swap.width
            y: near.y
            width: near.width
            height: near.height
            mirrored: true
            editable: window.mayAct
            dragOrigin: window._dragOrigin
        }

        // The three buttons share no spot, so that a double tap cannot offer, hand over and accept in one go.
        PushButton {
            objectName: "BTN_TradeCancel"
            labelName: "TXT_TradeCancel"
            x: Theme.gap
            y: deal.y
            width: 420
            visible: window.mayAnswer
            key: window._responding ? "Reject" : "Cancel"
            color: window._responding ? Theme.coral : Theme.sand
        }

        PushButton {
            objectName: "BTN_TransferDevice"
            anchors.horizontalCenter: parent.horizontalCenter
            y: deal.y
            width: 680
            visible: window.phase === "TransferDevice"
            key: "TradeTakeDevice"
            symbol: "smartphone"
            color: Theme.sun
        }

        PushButton {
            id: deal
            objectName: "BTN_TradeDeal"
            labelName: "TXT_TradeDeal"
            x: card.width - width - Theme.gap
            y: card.height - height - Theme.gap
            width: 520
            visible: window.mayAnswer
            key: window._responding ? "Accept" : "Deal"
            symbol: window._responding ? "check" : "send"
            color: Theme.sun
        }

        CountdownBar {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: deal.verticalCenter
            visible: window.timed
            local: window.mayAct
            seconds: window.seconds
            fillAmount: window.timeLeft
        }
    }

    Item {
        id: dragContainer
        objectName: "DragContainer"
        anchors.fill: parent
    }

    Keypad {}
}
