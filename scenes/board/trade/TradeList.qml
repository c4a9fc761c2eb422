import QtQuick
import Vellocarta

// A titled list of the trade window on which items can be dropped. Its children are its first items.
Rectangle {
    id: list

    property alias titleKey: title.key
    /// An icon beside the title; empty for none.
    property string symbol
    property alias contentName: column.objectName
    property bool editable: false
    /// While it is empty, the list asks for items.
    property bool invitesDrops: false
    /// An item is being dragged, here or anywhere.
    property bool dragging: false
    /// That item belongs here next.
    property bool isTarget: false
    /// The panel's other list.
    property Item partner
    default property alias items: column.data
    readonly property Item container: column

    /// Whether a point of the program's window lies on the list.
    function covers(x: real, y: real): bool {
        return list.contains(list.mapFromItem(null, x, y));
    }

    radius: Theme.smallRadius + 4
    border.width: list.isTarget ? 6 : 0
    border.color: Theme.sea
    onVisibleChanged: scroll.scrollTo(0)

    Behaviour { type: "TradeSlot" }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        spacing: Theme.smallGap
        layoutDirection: list.symbol === "arrow_back" ? Qt.RightToLeft : Qt.LeftToRight

        Label {
            id: title
            height: 52
            heading: true
            size: Theme.smallSize + 4
        }

        Icon {
            y: 6
            visible: list.symbol !== ""
            sprite: list.symbol
            size: 38
        }
    }

    Column {
        anchors.centerIn: scroll
        visible: column.visibleChildren.length === 0
        spacing: Theme.smallGap

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: list.invitesDrops && list.editable
            sprite: "pan_tool"
            size: 64
            color: Theme.softInk
        }

        Paragraph {
            width: scroll.width - 2 * Theme.gap
            key: list.invitesDrops && list.editable ? "TradeDragHere" : "TradeNothing"
            size: Theme.smallSize + 4
            color: Theme.softInk
        }
    }

    ScrollBox {
        id: scroll
        anchors.fill: parent
        anchors.margins: Theme.smallGap
        anchors.topMargin: 58
        contentHeight: column.height
        scrollable: !list.dragging

        Column {
            id: column
            width: scroll.width
            enabled: list.editable
        }
    }
}
