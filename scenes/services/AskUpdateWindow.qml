import QtQuick
import QtQuick.Layouts
import Vellocarta

// Offers an update with its notes, or says that online play needs it.
DialogWindow {
    objectName: "AskUpdateWindow"
    uiState: "AskUpdate"
    showOverlayLayer: true
    titleKey: "AskUpdateTitle"
    symbol: "system_update"
    accent: Theme.leaf
    closable: false
    behaviours: Behaviour { type: "AskUpdateWindowView" }

    Paragraph { objectName: "TXT_AskUpdate"; Layout.fillWidth: true }

    Rectangle {
        objectName: "UpdateNotes"
        Layout.fillWidth: true
        implicitHeight: Math.min(notes.implicitHeight, 340) + 2 * Theme.gap
        radius: Theme.smallRadius
        color: Theme.sand

        ScrollBox {
            id: scroll
            anchors.fill: parent
            anchors.margins: Theme.gap
            contentHeight: notes.implicitHeight

            Paragraph {
                id: notes
                objectName: "TXT_UpdateInfo"
                width: scroll.width - Theme.gap
                // The notes come from the web, and are plain whatever they hold.
                text: notes.caption
                textFormat: Text.PlainText
                size: Theme.smallSize + 4
                horizontalAlignment: Text.AlignLeft
            }
        }
    }

    DialogAnswers {
        PushButton { objectName: "BTN_SkipUpdate"; labelName: "TXT_SkipUpdate"; color: Theme.sand }
        PushButton { objectName: "BTN_Update"; key: "UpdateNow"; symbol: "file_download"; color: Theme.sun }
    }
}
