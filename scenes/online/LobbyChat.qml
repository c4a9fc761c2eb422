import QtQuick
import Vellocarta

// The lobby chat at the foot of its box: a tab, a bar with the newest line, or a panel that fills the box.
Item {
    id: chat

    readonly property int barHeight: Theme.touch
    /// 0 for the tab, 1 for the bar and 2 for the panel.
    readonly property real _stage: animator.value
    readonly property real _wideness: Math.max(0, chat._stage - 1)

    objectName: "LobbyChat"

    Behaviour { type: "LobbyChatLog" }
    Behaviour { type: "LobbyChatLogView" }

    StateAnimator {
        id: animator
        AnimatorState { name: "Closed"; duration: 0.2; value: 0 }
        AnimatorState { name: "Opened"; duration: 0.2; value: 1 }
        AnimatorState { name: "Wide"; duration: 0.2; value: 2 }
        AnimatorTransition { to: "Closed"; trigger: "Close" }
        AnimatorTransition { to: "Opened"; trigger: "OpenFromClosed" }
        AnimatorTransition { to: "Opened"; trigger: "OpenFromWide" }
        AnimatorTransition { to: "Wide"; trigger: "OpenWide" }
    }

    Card {
        id: card
        anchors.bottom: parent.bottom
        width: Theme.touch + (chat.width - Theme.touch) * Math.min(1, chat._stage)
        height: chat.barHeight + (chat.height - chat.barHeight) * chat._wideness

        Pressable {
            objectName: "BTN_LogUp"
            width: card.width - (down.visible ? down.width : 0)
            height: chat.barHeight
            interactable: animator.state !== "Wide"

            Icon { x: 32; anchors.verticalCenter: parent.verticalCenter; sprite: "forum"; color: Theme.sea }

            Icon {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: chat._stage === 1
                sprite: "expand_less"
            }
        }

        Item {
            x: Theme.touch
            width: card.width - 2.5 * Theme.touch
            height: chat.barHeight
            visible: chat._stage >= 1

            Label { anchors.fill: parent; visible: !ticker.visible; key: "LobbyChat"; size: Theme.buttonSize; heading: true }

            Label {
                id: ticker
                objectName: "TXT_ScrollingMessage"
                anchors.fill: parent
                visible: ticker.caption !== "" && chat._wideness === 0
                size: Theme.smallSize + 2
                elide: Text.ElideRight
            }
        }

        IconButton {
            id: down
            objectName: "BTN_LogDown"
            anchors.right: parent.right
            visible: chat._stage >= 1
            diameter: 80
            symbol: chat._wideness > 0 ? "expand_more" : "chevron_left"
            color: Theme.sand
        }

        Item {
            x: Theme.margin
            y: chat.barHeight
            width: chat.width - 2 * Theme.margin
            height: chat.height - chat.barHeight - Theme.gap
            visible: chat._wideness === 1

            LoopList { anchors.fill: parent; anchors.bottomMargin: input.height + Theme.smallGap; textSize: Theme.smallSize + 2 }
            ChatInput { id: input; anchors.bottom: parent.bottom; width: parent.width }
        }
    }
}
