import QtQuick
import Vellocarta

// Shares a screenshot of the board.
IconButton {
    objectName: "BTN_Share"
    symbol: "share"
    view: share
    handler: "Execute"

    Behaviour { id: share; type: "Share" }
}
