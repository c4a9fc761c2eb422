import QtQuick
import Vellocarta

// Flashes a change of money: it drops out from under its owner's panel, stays a moment and fades.
Item {
    id: badge
    objectName: "IMG_Delta"

    /// The colour of a dot that says whose money it is; transparent for none.
    property color dot: "transparent"

    width: pill.width
    height: pill.height

    StateAnimator {
        id: animator

        AnimatorState { name: "Hidden" }
        AnimatorState { name: "Shown"; duration: 3 }
        AnimatorTransition { from: "Shown"; to: "Hidden"; atEnd: true }
    }

    Rectangle {
        id: pill
        y: -40 * Math.pow(Math.max(0, 1 - 12 * animator.progress), 2)
        width: content.width + 2 * Theme.gap
        height: 68
        radius: height / 2
        visible: animator.state === "Shown"
        opacity: Math.min(1, 20 * animator.progress, 7 * (1 - animator.progress))
        color: Theme.legible(amount.color)
        border { width: 4; color: Theme.white }

        Row {
            id: content
            anchors.centerIn: parent
            spacing: Theme.smallGap

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 30
                height: width
                radius: width / 2
                visible: badge.dot.a > 0
                color: badge.dot
                border { width: 3; color: Theme.white }
            }

            Label { caption: amount.caption; bold: true; size: 38; color: Theme.white }
        }
    }

    Item {
        id: amount
        objectName: "TXT_Delta"

        property string caption
        property color color
    }
}
