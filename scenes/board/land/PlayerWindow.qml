import QtQuick
import Vellocarta

// A player's properties: the list, and the chosen one beside its close-up.
BoardGameWindow {
    id: window
    objectName: "PlayerWindow"

    uiState: "PlayerWindow"

    LandTopBar { id: topBar; x: Theme.margin; y: Theme.gap - (1 - window.openness) * 80 }

    Card {
        id: list
        objectName: "LandsList"

        readonly property bool isEmpty: items.height === 0

        x: Theme.margin - (1 - window.openness) * 120
        y: 2 * Theme.gap + topBar.height
        width: 440
        height: Math.min(items.height + 2 * scroll.y, window.height - y - Theme.margin)
        opacity: list.isEmpty ? 0 : 1

        Behaviour { type: "LandsList" }

        ScrollBox {
            id: scroll
            objectName: "ScrollView"
            x: 14
            y: 14
            width: list.width - 20
            height: Math.max(0, list.height - 2 * y)
            contentHeight: items.height

            Column { id: items; objectName: "ScrollContent"; width: scroll.width - 8 }
        }
    }

    LandCard { x: list.isEmpty ? list.x : list.x + list.width + Theme.gap; y: list.y }
    LandMenu { anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin } }
}
