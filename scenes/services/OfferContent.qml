import QtQuick
import Vellocarta

// The bundle on offer and the button that buys it, for the board's offer dialog.
Item {
    id: content

    Behaviour {
        id: shop
        type: "OfferPurchase"
        property int bundle: -1
        property real price
    }

    Rectangle {
        id: stage
        x: Theme.gap
        y: Theme.gap
        width: 400
        height: content.height - 2 * y
        radius: Theme.radius
        color: Theme.mist

        BundlePicture { anchors.fill: parent; bundle: shop.bundle }
    }

    Label {
        id: title
        x: stage.x + stage.width + Theme.margin
        y: Theme.margin
        width: content.width - x - Theme.touch
        key: "OfferOfTheDay"
        heading: true
        size: Theme.buttonSize
        color: Theme.coral
    }

    Paragraph {
        x: title.x
        y: buy.y
        width: buy.x - x - Theme.gap
        height: buy.height
        key: "BuyAllTogether"
        size: Theme.smallSize
        horizontalAlignment: Text.AlignLeft
    }

    PushButton {
        id: buy
        objectName: "BTN_OfferBuy"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        caption: "$" + shop.price.toFixed(2)
        color: Theme.sun
        view: shop
        handler: "Buy"
    }
}
