pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// The recycling list of a log: only the lines that show have a cell, and the newest is at the bottom.
ListView {
    id: list

    property int totalCount: 0
    property int textSize: Theme.smallSize
    property color textColor: Theme.ink
    property int lineHeight: Math.round(list.textSize * 1.5)
    /// 0 when the last line shows, and ever further below 0 as the list is scrolled back.
    readonly property real contentPosition: Math.min(0, list.contentY - list.originY + list.height - list.count * list.lineHeight)

    function refill() {
        list._catchUp();
        list.forceLayout();
        list.positionViewAtEnd();
    }

    // Appended to, since a new model would lose the reader's place; and only when seen.
    function _catchUp() {
        if (!list.visible)
            return;
        if (entries.count > list.totalCount)
            entries.clear();
        while (entries.count < list.totalCount)
            entries.append({ entry: entries.count });
    }

    objectName: "LoopScroll"
    clip: true
    reuseItems: true
    cacheBuffer: 0
    boundsBehavior: Flickable.StopAtBounds
    model: ListModel { id: entries }

    onTotalCountChanged: list._catchUp()
    onVisibleChanged: list.refill()
    onHeightChanged: list.positionViewAtEnd()

    delegate: Label {
        id: cell

        required property int entry

        width: list.width - 16
        height: list.lineHeight
        size: list.textSize
        color: list.textColor
        elide: Text.ElideRight
        // A cell is given one line after another, with names in colour or without.
        alwaysStyled: true

        Component.onCompleted: line.send("ScrollCellIndex", cell.entry)
        onEntryChanged: line.send("ScrollCellIndex", cell.entry)

        Behaviour {
            id: line
            readonly property int idx: cell.entry
            type: "ScrollIndexCallbackLog"
        }
    }

    ScrollMark { list: list }
}
