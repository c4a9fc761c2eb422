import QtQuick
import Vellocarta

// A full window of the menu: a card with a title, below the top bar. Its children go on the card, under the title.
GameWindow {
    id: page

    property alias titleKey: title.key
    property int cardWidth: 1560
    property int cardHeight: 880
    property list<Behaviour> behaviours
    default property alias content: body.data

    showBackgroundLayer: true
    showOverlayLayer: true

    Card {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 56 + 40 * (1 - page.openness)
        width: page.cardWidth
        height: page.cardHeight

        Label {
            id: title
            x: Theme.padding
            y: 32
            width: parent.width - 2 * x
            height: 84
            heading: true
            size: Theme.titleSize
            horizontalAlignment: Text.AlignHCenter
        }

        Item {
            id: body
            anchors.fill: parent
            anchors.margins: Theme.padding
            anchors.topMargin: 136
        }
    }
}
