import QtQuick
import Vellocarta

// A modal window: a `DialogCard` on the dimmed screen. Put the window's view into `behaviours`.
GameWindow {
    id: dialog

    property alias titleKey: card.titleKey
    property alias symbol: card.symbol
    property alias accent: card.accent
    property alias closable: card.closable
    property int cardWidth: 1040
    property list<Behaviour> behaviours
    default property alias content: card.content

    type: "Modal"
    showDimmerLayer: true
    aboveOverlayLayer: true

    DialogCard {
        id: card
        width: dialog.cardWidth
        scale: 0.9 + 0.1 * dialog.openness
    }
}
