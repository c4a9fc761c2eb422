import QtQuick
import Vellocarta

// One party of a trade: what it keeps on the outside, what it gives towards the middle, and its money below.
Item {
    id: panel

    /// The panel stands on the right.
    property bool mirrored: false
    property bool editable: false
    /// While an item of either panel is dragged, the list that it came from.
    property Item dragOrigin
    // Set by PlayerTradeView.
    property color playerColor: Theme.sea
    property bool holdsTrade: false

    readonly property color _ink: Theme.inkOn(panel.playerColor)
    readonly property real _listWidth: (panel.width - Theme.smallGap) / 2

    Behaviour { type: "PlayerTradeView" }

    Rectangle {
        id: head
        width: panel.width
        height: 80
        radius: Theme.smallRadius + 4
        color: panel.playerColor

        Icon {
            id: arrow
            objectName: "IMG_Arrow"
            x: Theme.gap - 4
            anchors.verticalCenter: parent.verticalCenter
            visible: panel.holdsTrade
            sprite: "touch_app"
            size: 52
            color: panel._ink
        }

        Label {
            objectName: "TXT_Name"
            property bool mayElide: true
            elide: Text.ElideRight
            x: panel.holdsTrade ? arrow.x + arrow.width + Theme.smallGap : Theme.margin
            width: money.x - x - Theme.gap
            height: head.height
            bold: true
            size: Theme.buttonSize
            color: panel._ink
        }

        Label {
            id: money
            objectName: "TXT_Money"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            height: head.height
            color: panel._ink
        }
    }

    TradeList {
        id: idle
        objectName: "ScrollIdle"
        contentName: "IdleContent"
        x: panel.mirrored ? panel.width - width : 0
        y: head.height + Theme.smallGap
        width: panel._listWidth
        height: keypad.y - y - 4
        titleKey: "TradeKeeps"
        color: Theme.sand
        editable: panel.editable
        dragging: panel.dragOrigin !== null
        isTarget: panel.dragOrigin === deal.container
        partner: deal
    }

    TradeList {
        id: deal
        objectName: "ScrollDeal"
        contentName: "DealContent"
        x: panel.mirrored ? 0 : panel.width - width
        y: idle.y
        width: idle.width
        height: idle.height
        titleKey: "TradeGives"
        symbol: panel.mirrored ? "arrow_back" : "arrow_forward"
        invitesDrops: true
        color: Theme.mist
        editable: panel.editable
        dragging: panel.dragOrigin !== null
        isTarget: panel.dragOrigin === idle.container
        partner: idle

        TradeChip {
            objectName: "TradeMoney"
            Scene.active: false

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.sun

                Label {
                    anchors.centerIn: parent
                    caption: "\u00a5"
                    bold: true
                }
            }
        }
    }

    Label {
        id: caption
        x: Theme.gap
        y: keypad.y + Theme.smallGap
        width: 220
        height: 40
        key: "TradeAddMoney"
        size: Theme.smallSize
        color: Theme.softInk
    }

    Label {
        objectName: "TXT_MoneyValue"
        x: caption.x
        y: caption.y + caption.height
        width: caption.width
        height: 56
        bold: true
        size: Theme.buttonSize
    }

    ValueSlider {
        objectName: "SLDR_Money"
        x: caption.x + caption.width + Theme.smallGap
        y: keypad.y
        width: keypad.x - x - Theme.smallGap
        interactable: panel.editable
        color: panel.playerColor
    }

    IconButton {
        id: keypad
        objectName: "BTN_Calc"
        x: panel.width - width
        y: panel.height - height
        interactable: panel.editable
        diameter: 88
        symbol: "dialpad"
        color: Theme.mist
    }
}
