import QtQuick
import QtQuick.Layouts
import Vellocarta

// Asks a leaving player about notifications; either answer ends the program.
DialogWindow {
    readonly property Behaviour view: question

    objectName: "AskNotificationsWindow"
    uiState: "AskNotifications"
    showOverlayLayer: true
    titleKey: "AskNotificationsTitle"
    symbol: "notifications_active"
    behaviours: Behaviour { id: question; type: "AskNotificationsWindow" }

    Paragraph { Layout.fillWidth: true; key: "AskNotifications" }
    SandboxNote { key: "AskNotificationsSandbox" }

    DialogAnswers {
        PushButton { objectName: "BTN_No"; key: "No"; color: Theme.sand }
        PushButton { objectName: "BTN_Yes"; key: "Yes"; color: Theme.sun }
    }
}
