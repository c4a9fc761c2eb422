import QtQuick
import Vellocarta

// The chat of an online game: a button with the number of unread messages, which opens into a panel of this size.
Item {
    id: chat

    objectName: "GameChat"
    width: 680
    height: 640

    /// Open wide, or on its way.
    readonly property bool isOpen: animator.value > 0

    Behaviour { type: "GameChatLog" }
    Behaviour { type: "GameChatLogView" }

    StateAnimator {
        id: animator
        AnimatorState { name: "Closed"; duration: 0.14 }
        AnimatorState { name: "Wide"; duration: 0.2; value: 1 }
        AnimatorTransition { to: "Closed"; trigger: "Close" }
        AnimatorTransition { to: "Wide"; trigger: "OpenWide" }
    }

    IconButton {
        objectName: "BTN_ChatOpen"
        visible: animator.value < 1
        symbol: badge.visible ? "chat" : "chat_bubble_outline"

        Rectangle {
            id: badge
            objectName: "IMG_Messages"
            anchors.right: parent.right
            width: Math.max(height, unread.width + Theme.gap)
            height: 48
            radius: height / 2
            color: Theme.coral

            Label { id: unread; objectName: "TXT_NewMessages"; anchors.centerIn: parent; size: Theme.smallSize; color: Theme.white; bold: true }
        }
    }

    Card {
        anchors.fill: parent
        visible: animator.value > 0
        opacity: animator.value
        scale: 0.8 + 0.2 * animator.value
        transformOrigin: Item.TopLeft

        Label { x: Theme.margin; height: close.height; key: "GameChat"; size: Theme.buttonSize; heading: true }
        IconButton { id: close; objectName: "BTN_ChatClose"; anchors.right: parent.right; diameter: 80; symbol: "close"; color: Theme.sand }

        LoopList {
            anchors.fill: parent
            anchors.topMargin: close.height
            anchors.bottomMargin: input.height + Theme.gap
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.smallGap
            textSize: Theme.smallSize + 4
        }

        ChatInput {
            id: input
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.smallGap + 4
        }
    }
}
