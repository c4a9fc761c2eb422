import QtQuick
import Vellocarta

// A running special offer, which drops in under the status bar.
Item {
    id: offer
    objectName: "Sales"

    width: dialog.width

    Behaviour { type: "OfferView" }

    StateAnimator {
        id: animator
        onFinished: state => {
            if (state === "Closed")
                dialog.Scene.active = false;
        }

        AnimatorState { name: "Hidden" }
        AnimatorState { name: "Opened"; duration: 0.3; value: 1 }
        AnimatorState { name: "Closed"; duration: 0.2 }
        AnimatorTransition { to: "Opened"; trigger: "Open" }
        AnimatorTransition { to: "Closed"; trigger: "Close" }
    }

    Card {
        id: dialog
        objectName: "Dialog"
        y: (animator.value - 1) * 80
        width: 1100
        height: 300
        opacity: animator.value
        enabled: animator.state === "Opened"
        Scene.active: false

        OfferContent { anchors.fill: parent }

        IconButton {
            objectName: "BTN_OfferClose"
            anchors { right: parent.right; top: parent.top }
            diameter: 72
            symbol: "close"
            color: Theme.sand
        }
    }
}
