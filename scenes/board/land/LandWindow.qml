import QtQuick
import Vellocarta

// One property, reached or tapped, beside its close-up.
BoardGameWindow {
    id: window
    objectName: "LandWindow"

    uiState: "LandWindow"
    botControl: true

    LandTopBar { id: topBar; x: Theme.margin; y: Theme.gap - (1 - window.openness) * 80 }
    LandCard { x: Theme.margin - (1 - window.openness) * 120; y: 2 * Theme.gap + topBar.height }
    LandMenu { anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin } }
}
