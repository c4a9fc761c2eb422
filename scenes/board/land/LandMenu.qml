import QtQuick
import Vellocarta

// The buttons under a property, and a line that explains those that are missing.
Column {
    objectName: "LandMenu"

    // All as wide as each other, so that none moves from under a finger when its neighbour changes.
    component Action: PushButton {
        width: 496
        height: 136
        Scene.active: false
    }

    spacing: Theme.smallGap + 4

    Behaviour { type: "LandMenu" }
    Behaviour { id: view; type: "LandMenuView"; property string hint }

    HintPill { anchors.right: parent.right; visible: view.hint !== ""; caption: view.hint; maximumWidth: 840 }

    Row {
        anchors.right: parent.right
        spacing: Theme.gap

        Action { objectName: "BTN_LandMenuMortgage"; symbol: "lock" }
        Action { objectName: "BTN_LandMenuUnMortgage"; symbol: "lock_open"; color: Theme.sun }
        Action { objectName: "BTN_LandMenuLevelDown"; symbol: "arrow_downward" }
        Action { objectName: "BTN_LandMenuLevelUp"; symbol: "star"; color: Theme.sun }
        Action { objectName: "BTN_LandMenuAuction"; key: "PutToAuction"; symbol: "gavel" }
        Action { objectName: "BTN_LandMenuBuy"; symbol: "shopping_cart"; color: Theme.sun }
        Action { objectName: "BTN_LandMenuTrade"; key: "OfferTrade"; symbol: "swap_horiz"; color: Theme.sun }
        Action { objectName: "BTN_LandMenuClose"; width: 340; key: "Close"; symbol: "close"; color: Theme.paper }
    }
}
