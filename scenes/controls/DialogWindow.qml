import QtQuick
import QtQuick.Layouts
import Vellocarta

// A modal window: a card in the middle of the dimmed screen, with a title and its children in a column.
// Put the window's view into `behaviours`.
GameWindow {
    id: dialog

    property alias titleKey: title.key
    /// The name of an icon for the badge on the card's top edge; empty for none.
    property string symbol
    property color accent: Theme.sea
    property int cardWidth: 1040
    /// Whether there is a button in the corner that goes back.
    property bool closable: true
    property list<Behaviour> behaviours
    default property alias content: column.data

    type: "Modal"
    showDimmerLayer: true
    onTopOfOverlayLayer: true

    Card {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: dialog.symbol ? 24 : 0
        width: dialog.cardWidth
        height: column.y + column.implicitHeight + Theme.padding
        scale: 0.9 + 0.1 * dialog.openness

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
            width: 140
            height: 140
            radius: 70
            visible: dialog.symbol !== ""
            color: dialog.accent
            border.width: 10
            border.color: Theme.paper

            Icon {
                anchors.centerIn: parent
                sprite: dialog.symbol
                size: 72
                color: Theme.inkOn(dialog.accent)
            }
        }

        Label {
            id: title
            objectName: "TXT_Title"
            x: 130
            y: dialog.symbol ? 84 : 40
            width: parent.width - 2 * x
            height: title.text ? 80 : 0
            heading: true
            size: Theme.titleSize
            horizontalAlignment: Text.AlignHCenter
        }

        ColumnLayout {
            id: column
            x: Theme.padding
            y: title.y + title.height + Theme.gap
            width: parent.width - 2 * x
            spacing: Theme.gap + 8
        }

        IconButton {
            objectName: "BTN_CloseWindow"
            x: parent.width - width - 14
            y: 14
            visible: dialog.closable
            diameter: 84
            symbol: "close"
            color: Theme.sand
            handler: "GoBack"
        }
    }
}
