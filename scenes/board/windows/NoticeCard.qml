import QtQuick
import QtQuick.Layouts
import Vellocarta

// A card that stands beside a close-up: a badge on its top edge, a title, and its children in a column.
Card {
    id: card

    /// The name of an icon.
    property alias symbol: badge.sprite
    property color accent: Theme.sea
    property alias titleKey: title.key
    /// The title's object name, for code that writes it.
    property alias titleName: title.objectName
    default property alias content: column.data

    width: 680
    height: column.y + column.implicitHeight + Theme.padding - 8

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height / 2
        width: 132
        height: width
        radius: width / 2
        color: card.accent
        border { width: 10; color: Theme.paper }

        Icon { id: badge; anchors.centerIn: parent; size: 68; color: Theme.inkOn(card.accent) }
    }

    Label {
        id: title
        x: column.x
        y: 76
        width: column.width
        height: 72
        heading: true
        size: 50
        horizontalAlignment: Text.AlignHCenter
    }

    ColumnLayout {
        id: column
        x: Theme.padding - 8
        y: title.y + title.height + Theme.smallGap
        width: card.width - 2 * x
        spacing: Theme.gap - 4
    }
}
