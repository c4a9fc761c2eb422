import QtQuick
import Vellocarta

// The buttons under a property, and a line that explains those that are missing.
Column {
    objectName: "LandMenu"

    spacing: Theme.smallGap + 4

    Behaviour { type: "LandMenu" }
    Behaviour { id: view; type: "LandMenuView"; property string hint }

    HintPill { anchors.right: parent.right; visible: view.hint !== ""; caption: view.hint; maximumWidth: 840 }

    Row {
        anchors.right: parent.right
        spacing: Theme.gap

        LandMenuAction { objectName: "BTN_LandMenuMortgage"; symbol: "lock" }
        LandMenuAction { objectName: "BTN_LandMenuUnMortgage"; symbol: "lock_open"; color: Theme.sun }
        LandMenuAction { objectName: "BTN_LandMenuLevelDown"; symbol: "arrow_downward" }
        LandMenuAction { objectName: "BTN_LandMenuLevelUp"; symbol: "star"; color: Theme.sun }
        LandMenuAction { objectName: "BTN_LandMenuAuction"; key: "PutToAuction"; symbol: "gavel" }
        LandMenuAction { objectName: "BTN_LandMenuBuy"; symbol: "shopping_cart"; color: Theme.sun }
        LandMenuAction { objectName: "BTN_LandMenuTrade"; key: "OfferTrade"; symbol: "swap_horiz"; color: Theme.sun }
        LandMenuAction { objectName: "BTN_LandMenuClose"; width: 340; key: "Close"; symbol: "close"; color: Theme.paper }
    }
}
