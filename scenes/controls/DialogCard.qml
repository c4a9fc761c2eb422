import QtQuick
import QtQuick.Layouts
import Vellocarta

// A card in the middle of its parent, with a title and its children in a column.
Card {
    id: card

    property alias titleKey: title.key
    /// The title's object name, for code that writes it.
    property alias titleName: title.objectName
    /// The name of an icon for the badge on the card's top edge; empty for none.
    property string symbol
    property color accent: Theme.sea
    /// Whether there is a button in the corner that goes back.
    property bool closable: true
    default property alias content: column.data

    anchors.centerIn: parent
    anchors.verticalCenterOffset: card.symbol ? 24 : 0
    width: 1040
    height: column.y + column.implicitHeight + Theme.padding

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height / 2
        width: 140
        height: 140
        radius: 70
        visible: card.symbol !== ""
        color: card.accent
        border.width: 10
        border.color: Theme.paper

        Icon {
            anchors.centerIn: parent
            sprite: card.symbol
            size: 72
            color: Theme.inkOn(card.accent)
        }
    }

    Label {
        id: title
        objectName: "TXT_Title"
        x: card.closable ? 130 : Theme.padding
        y: card.symbol ? 84 : 40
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
        visible: card.closable
        diameter: 84
        symbol: "close"
        color: Theme.sand
        handler: "GoBack"
    }
}
