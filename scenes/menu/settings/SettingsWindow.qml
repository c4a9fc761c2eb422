import QtQuick
import QtQuick.Layouts
import Vellocarta

// The profile, the switches and the language.
MenuPage {
    id: window

    required property Item feedbackWindow
    /// The logged-in person's picture as a URL; empty for none.
    readonly property alias picture: profile.picture

    objectName: "SettingsWindow"
    uiState: "SettingsWindow"
    titleKey: "Settings"
    behaviours: Behaviour { id: settings; type: "SettingsWindowView" }

    ProfilePanel { id: profile; width: 600; height: parent.height; view: settings }

    ColumnLayout {
        anchors.right: parent.right
        width: 810
        height: parent.height
        spacing: 0

        SettingRow {
            Layout.fillWidth: true
            z: 1
            symbol: "translate"
            key: "Language"

            DropdownBox {
                objectName: "Dropdown_Language"
                width: 480
                options: ["English", "Русский", "Українська"]
                itemIcon: Rectangle {
                    id: badge
                    property int index
                    width: 76; height: 52; radius: 14
                    color: Theme.sea

                    Label { anchors.centerIn: parent; caption: ["EN", "RU", "UA"][badge.index]; size: Theme.smallSize; bold: true; color: Theme.white }
                }
            }
        }

        SettingRow { Layout.fillWidth: true; symbol: "volume_up"; key: "Sound"; OnOffSwitch { objectName: "SLDR_Sound" } }
        SettingRow { Layout.fillWidth: true; symbol: "music_note"; key: "Music"; OnOffSwitch { objectName: "SLDR_Music" } }

        SettingRow {
            objectName: "Notifications"
            Layout.fillWidth: true
            symbol: "notifications"
            key: "NewGameNotifications"

            OnOffSwitch { objectName: "SLDR_Notifications" }
        }

        Item { Layout.fillHeight: true }

        RowLayout {
            spacing: Theme.gap

            PushButton { objectName: "BTN_Tutorial"; Layout.fillWidth: true; key: "Tutorial"; symbol: "school" }
            PushButton {
                objectName: "BTN_Feedback"
                Layout.fillWidth: true
                key: "FeedbackOpen"
                symbol: "feedback"
                onClicked: Scene.sendUpwards("OpenWindow", window.feedbackWindow)
            }
        }
    }
}
