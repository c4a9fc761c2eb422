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
    readonly property int _openWidth: 1280
    readonly property int _textLeft: Theme.margin + 4
    readonly property bool wide: animator.state === "WideOpened"

    width: log._barHeight + log._open * (log._openWidth - log._barHeight)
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

    // Shown only once the panel is fully open, so it is laid out for that width alone: a text that followed the
    // panel would be laid out again in each frame of its animation.
    Label {
        objectName: "TXT_ScrollingMessage"
        // Lines that name players in their colours and lines that name none come by turns.
        alwaysStyled: true
        anchors { left: parent.left; leftMargin: log._textLeft; bottom: parent.bottom }
        width: log._openWidth - log._textLeft - buttons.anchors.rightMargin - buttons.width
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
            x: log._textLeft
            y: 10
            width: 1200
            caption: view.unreadMessage
            size: 30
            horizontalAlignment: Text.AlignLeft
        }
    }

    // Follows the panel only while it shows: hidden, it would lay out its cells again in each frame of the panel's
    // animation, and scroll them to the end.
    LoopList {
        x: log._textLeft
        y: Theme.gap
        width: (log.wide ? log.width : log._openWidth) - log._textLeft - buttons.width
        height: (log.wide ? log.height : log._barHeight) - 2 * Theme.gap
        visible: log.wide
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
