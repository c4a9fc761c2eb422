import QtQuick
import Vellocarta

// Runs `progress` from 0 to 1 in `duration` seconds: once for each `play()`, or over and over while `looping`.
QtObject {
    id: head

    property real duration: 1
    property bool looping: false
    property real progress: 0
    readonly property bool playing: run.running
    readonly property NumberAnimation run: NumberAnimation {
        target: head; property: "progress"; from: 0; to: 1; duration: head.duration * 1000
        running: head.looping; loops: head.looping ? Animation.Infinite : 1
    }

    function play() { run.restart() }
}
