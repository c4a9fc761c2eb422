import QtQuick
import Vellocarta

// Runs `progress` from 0 to 1 in `duration` seconds of game time: once for each `start()`, or over and over while
// `looping`. Loops are only for the eye, so without a window they stand still.
StateAnimator {
    id: head

    property real duration: 1
    property bool looping: false
    readonly property bool playing: state === "Once"

    function start() { play("Once") }
    function followLooping() { setParameter("Looping", looping && Scene.drawn) }

    onLoopingChanged: followLooping()
    Component.onCompleted: followLooping()

    AnimatorState { name: "Rest" }
    AnimatorState { name: "Once"; duration: head.duration }
    AnimatorState { name: "Loop"; duration: head.duration; loop: true }
    AnimatorTransition { from: "Once"; to: "Rest"; atEnd: true }
    AnimatorTransition { from: "Rest"; to: "Loop"; parameter: "Looping" }
    AnimatorTransition { from: "Loop"; to: "Rest"; parameter: "Looping"; equals: false }
}
