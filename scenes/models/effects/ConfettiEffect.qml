import QtQuick
import QtQuick3D
import Vellocarta

// A shower of confetti around a character that stands on the origin.
Node {
    readonly property bool playing: head.playing

    function play() { head.start() }

    Playhead { id: head; duration: 3.2 }

    Burst {
        y: 6; look: Burst.Confetti; progress: head.progress
        count: 160; motley: 1; size: 0.32; reach: Qt.vector3d(10, 5, 6); scatter: 0.75; rise: 9; fall: 13
    }
}
