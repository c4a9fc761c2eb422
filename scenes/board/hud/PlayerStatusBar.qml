import QtQuick
import QtQuick.Layouts
import Vellocarta

// The players' panels, in move order.
Item {
    objectName: "StatusBar"
    height: Theme.touch

    RowLayout {
        objectName: "Panels"
        width: Math.min(parent.width, implicitWidth)
        height: parent.height
        spacing: Theme.smallGap + 4

        Behaviour { type: "InvisibleLoading" }
        Behaviour { type: "OrderSetter" }

        PlayerStatusPanel { objectName: "Blue"; playerColor: Theme.playerColors[0] }
        PlayerStatusPanel { objectName: "Red"; playerColor: Theme.playerColors[1] }
        PlayerStatusPanel { objectName: "Green"; playerColor: Theme.playerColors[2] }
        PlayerStatusPanel { objectName: "Yellow"; playerColor: Theme.playerColors[3] }
    }
}
