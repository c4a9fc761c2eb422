import QtQuick
import Vellocarta

// Throws the dice when it is let go, the harder the longer it was held.
Pressable {
    id: button
    objectName: "BTN_TurnRollDice"

    required property Behaviour turnView

    handler: ""
    onPressed: button.turnView.send("OnButtonDown")
    onReleased: button.turnView.send("OnButtonUp")
    // A finger that slides off the button still throws.
    onCanceled: button.turnView.send(button.enabled && button.visible ? "OnButtonUp" : "DefaultProgressBar")

    ButtonFace {
        id: face
        control: button
        color: Theme.sun

        Icon {
            id: die
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            sprite: "casino"
            size: 88
            color: face.ink
            rotation: -12 + 192 * bar.fillAmount
        }

        Label {
            id: title
            x: die.x + die.width + Theme.smallGap
            y: 14
            width: parent.width - x - Theme.margin
            height: 64
            key: "RollDice"
            heading: true
            size: 46
            color: face.ink
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            anchors { top: title.bottom; left: title.left; right: title.right }
            height: 36
            visible: !bar.visible
            key: "HoldForStrongerThrow"
            size: 24
            color: face.ink
            horizontalAlignment: Text.AlignHCenter
        }

        Rectangle {
            id: bar
            objectName: "IMG_ProgressBar"

            property real fillAmount

            anchors { top: title.bottom; topMargin: 6; left: title.left; right: title.right }
            height: 28
            radius: height / 2
            visible: bar.fillAmount > 0
            color: Theme.paper

            Rectangle {
                x: 4
                y: 4
                width: height + bar.fillAmount * (bar.width - 8 - height)
                height: bar.height - 8
                radius: height / 2
                color: Theme.coral
            }
        }
    }
}
