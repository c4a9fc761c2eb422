import QtQuick
import Vellocarta

// The base of the dialogs that outside services show above the scene. Its children stand in a column on the card.
Item {
    id: sheet

    property alias titleKey: card.titleKey
    property alias symbol: card.symbol
    property alias accent: card.accent
    property alias closable: card.closable
    property int cardWidth: 1040
    default property alias content: card.content

    function answer(word: string) {
        sheet.Scene.sendUpwards("Answer", word);
    }

    anchors.fill: parent
    opacity: entrance.value

    StateAnimator {
        id: entrance
        unscaledTime: true

        AnimatorState { name: "Hidden" }
        AnimatorState { name: "Shown"; duration: 0.2; value: 1 }
        AnimatorTransition { from: "Hidden"; to: "Shown" }
    }

    Dimmer { Scene.active: true }

    ScaledCanvas {
        DialogCard {
            id: card
            width: sheet.cardWidth
            accent: Theme.plum
            scale: 0.9 + 0.1 * entrance.value
        }
    }
}
