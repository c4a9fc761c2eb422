import QtQuick
import QtQuick3D
import Vellocarta

// The cell of a building with machinery, which runs while a player owns it.
BoardCell {
    id: cell

    running: animator.state === "Running"

    Node {
        objectName: "C" + cell.number + "_anim"

        StateAnimator {
            id: animator

            AnimatorState { name: "Still" }
            AnimatorState { name: "Running" }
            AnimatorTransition { from: "Still"; to: "Running"; parameter: "Run"; equals: true }
            AnimatorTransition { from: "Running"; to: "Still"; parameter: "Run"; equals: false }
        }
    }
}
