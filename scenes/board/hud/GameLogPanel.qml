import QtQuick
import Vellocarta

// The game's log: a lone button, a one-line ticker, or a list to scroll through.
Item {
    id: log
    objectName: "Log"

    /// 0 to 1 from the button to the ticker, and from the ticker to the list.
    readonly property real _open: Math.min(1, animator.value)
    readonly property real _wide: Math.max(0, animator.value - 1)
    readonly property int _barHeight: 80
    readonly property bool wide: animator.state === "WideOpened"

    width: log._barHeight + log._open * (1280 - log._barHeight)
    height: log._barHeight + log._wide * 376

    Behaviour { type: "GameLog" }
    Behaviour { id: view; type: "GameLogView"; property string unreadMessage }

    StateAnimator {
        id: animator

        AnimatorState { name: "Opened"; duration: 0.2; value: 1 }
        AnimatorState { name: "Closed"; duration: 0.2 }
        AnimatorState { name: "WideOpened"; duration: 0.2; value: 2 }
        AnimatorTransition { to: "Opened"; trigger: "OpenFromClosed" }
        AnimatorTransition { to: "Opened"; trigger: "OpenFromWide" }
        AnimatorTransition { to: "Closed"; trigger: "Close" }
        AnimatorTransition { to: "WideOpened"; trigger: "OpenWide" }
    }

    Card {
        anchors.fill: parent
        visible: log._open > 0
        lift: 8
    }

    Label {
        objectName: "TXT_ScrollingMessage"
        anchors { left: parent.left; leftMargin: Theme.margin + 4; right: buttons.left; bottom: parent.bottom }
        height: log._barHeight
        visible: animator.state === "Opened" && log._open === 1
        size: 30
    }

    Rectangle {
        y: -height - 8
        width: unread.contentWidth + 2 * unread.x
        height: unread.height + 2 * unread.y
        radius: 30
        visible: animator.state === "Opened" && view.unreadMessage !== ""
        color: Theme.paper

        Paragraph {
            id: unread
            objectName: "TXT_UnreadMessage"
            x: Theme.margin + 4
            y: 10
            width: 1200
            caption: view.unreadMessage
            size: 30
            horizontalAlignment: Text.AlignLeft
        }
    }

    LoopList {
        anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.margin + 4; rightMargin: buttons.width }
        visible: animator.state === "WideOpened"
        textSize: 30
    }

    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: (log._barHeight - Theme.touch) / 2 }
        y: log.height - (log._barHeight + Theme.touch) / 2

        IconButton {
            objectName: "BTN_LogUp"
            visible: animator.state !== "WideOpened"
            diameter: animator.state === "Closed" ? 84 : 58
            symbol: animator.state === "Closed" ? "notes" : "expand_less"
            color: animator.state === "Closed" ? Theme.paper : Theme.sand
        }

        IconButton {
            objectName: "BTN_LogDown"
            visible: animator.state !== "Closed"
            diameter: 58
            symbol: "expand_more"
            color: Theme.sand
        }
    }
}
