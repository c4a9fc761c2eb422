import QtQuick
import Vellocarta

// The board's components that deal with outside services.
Item {
    objectName: "Services"

    Behaviour { type: "Purchaser" }
    Behaviour { type: "BoardPurchases" }
    Behaviour { type: "AnalyticsMessenger" }
    Behaviour { type: "WinnerReward" }
    Behaviour { type: "BoardRateBoxSettings" }
}
