import QtQuick
import Vellocarta

// The head of the auction window: the square that is for sale, its usual price and the standing bid.
Item {
    id: lot

    height: 230

    GroupIcon {
        id: icon
        objectName: "IMG_Lot"
        x: Theme.smallGap
        y: 6
        width: 124
        height: 124
    }

    Label {
        id: title
        x: icon.x + icon.width + Theme.gap
        y: 4
        height: 48
        key: "AuctionTitle"
        toUpper: true
        bold: true
        size: Theme.smallSize
        color: Theme.softInk
        font.letterSpacing: 3
    }

    Label {
        objectName: "TXT_LotPrice"
        anchors.right: parent.right
        anchors.rightMargin: Theme.smallGap
        y: title.y
        height: title.height
        size: Theme.smallSize + 4
        color: Theme.softInk
    }

    Label {
        objectName: "TXT_Lot"
        x: title.x
        y: 52
        width: lot.width - x - Theme.smallGap
        height: 80
        heading: true
        size: Theme.titleSize
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: lot.width
        height: 80
        radius: Theme.smallRadius + 4
        color: Theme.ink

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                sprite: "gavel"
                size: 48
                color: Theme.sun
            }

            Label {
                objectName: "TXT_Standing"
                anchors.verticalCenter: parent.verticalCenter
                bold: true
                size: Theme.buttonSize
                color: Theme.white
            }
        }
    }
}
