import QtQuick
import Vellocarta

// An item of the trade window that can be dragged from list to list. Its children make its icon.
Pressable {
    id: chip

    property alias title: title.caption
    property alias titleKey: title.key
    /// A second, smaller line; empty for none.
    property string note
    /// While it is dragged, the list that it came from.
    property Item liftedFrom
    default property alias picture: picture.data

    signal grabbed

    /// Centres the item on a point of the program's window.
    function follow(x: real, y: real) {
        const point = chip.parent.mapFromItem(null, x, y);
        chip.x = point.x - chip.width / 2;
        chip.y = point.y - chip.height / 2;
    }

    function putDown() {
        chip.liftedFrom = null;
        chip.x = 0;
    }

    width: chip.liftedFrom ? chip.liftedFrom.width : chip.parent ? chip.parent.width : 0
    height: Theme.touch - 4
    rotation: chip.liftedFrom ? -3 : 0
    handler: ""
    onPressed: chip.grabbed()

    Behaviour { type: "TradeItem" }

    Rectangle {
        width: chip.width
        height: chip.height - 8
        radius: Theme.smallRadius
        color: Theme.white
        border.width: chip.liftedFrom || chip.down ? 5 : 2
        border.color: chip.liftedFrom || chip.down || chip.hovered ? Theme.sea : Theme.line

        Item {
            id: picture
            x: Theme.smallGap
            anchors.verticalCenter: parent.verticalCenter
            width: 68
            height: 68
        }

        Column {
            x: picture.x + picture.width + Theme.smallGap
            anchors.verticalCenter: parent.verticalCenter
            width: grip.x - x

            Label {
                id: title
                objectName: "TXT_Name"
                width: parent.width
                bold: true
                size: chip.note ? Theme.smallSize + 2 : Theme.bodySize
            }

            Label {
                width: parent.width
                visible: chip.note !== ""
                caption: chip.note
                size: Theme.smallSize
                color: Theme.softInk
            }
        }

        Icon {
            id: grip
            x: parent.width - width - 4
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.enabled
            sprite: "more_vert"
            size: 32
            color: Theme.disabledInk
        }
    }
}
