import QtQuick
import QtQuick.Layouts
import Vellocarta

// Hands over the key that an advert has earned.
DialogWindow {
    id: window

    /// The main menu's view, which handles the button.
    property Behaviour view

    objectName: "AdRewardWindow"
    uiState: "AdReward"
    showOverlayLayer: true
    titleKey: "AdRewardTitle"
    cardWidth: 960
    closable: false

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 340
        implicitHeight: 180
        radius: 90
        color: Theme.sun
        rotation: -20 * (1 - window.openness)

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Label { height: 120; caption: "+1"; heading: true; size: Theme.displaySize }
            Icon { sprite: "vpn_key"; size: 120 }
        }
    }

    Paragraph { Layout.fillWidth: true; key: "AdRewardText" }

    DialogAnswers {
        PushButton { objectName: "BTN_AdReward"; key: "AdRewardCollect"; color: Theme.leaf; view: window.view }
    }
}
