import QtQuick
import QtQuick.Layouts
import Vellocarta

// Says once in a run, above every window, that progress is not being kept. It lets every press through to what lies
// below, so it never stands in the game's way.
ScaledCanvas {
    objectName: "ProgressNotice"
    enabled: false

    Behaviour { type: "ProgressNotice" }

    Card {
        id: notice
        objectName: "Notice"
        Scene.active: false
        anchors.horizontalCenter: parent.horizontalCenter
        // Below the menu's top bar and the board's status bar, which stay in sight.
        y: notice.visible ? 150 : -notice.height - notice.lift
        width: 1160
        height: row.implicitHeight + 2 * Theme.gap
        color: Theme.paper
        border.color: Theme.coral
        border.width: 4

        Behavior on y { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic } }

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.leftMargin: Theme.padding
            anchors.rightMargin: Theme.padding
            spacing: Theme.gap

            Icon { sprite: "cloud_off"; size: 64; color: Theme.coral }
            Label {
                objectName: "TXT_ProgressNotKept"
                Layout.fillWidth: true
                key: "ProgressNotKept"
                wrapMode: Text.Wrap
                fontSizeMode: Text.FixedSize
            }
        }
    }
}
