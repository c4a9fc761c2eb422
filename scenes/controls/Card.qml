import QtQuick
import Vellocarta

// A light rounded panel with a shadow below it. Taps do not pass through it.
Rectangle {
    id: card

    /// How far the shadow shows below.
    property int lift: 10

    color: Theme.paper
    radius: Theme.cardRadius

    // Only the strip that shows is drawn: filling the whole card twice is dear on a software renderer.
    Rectangle {
        z: -1
        y: card.height + card.lift - height
        width: card.width
        height: Math.min(card.height, 2 * card.radius + card.lift)
        radius: card.radius
        color: Theme.shadow
    }

    MouseArea {
        anchors.fill: parent
        onWheel: wheel => wheel.accepted = true
    }
}
