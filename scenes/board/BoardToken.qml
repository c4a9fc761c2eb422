pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// A player's token on the board; the roster adds the player to it. Its origin floats a little above the ground.
Node {
    id: token

    // Which figurine it is.
    required property string name
    // The player's colour.
    property color color: "white"
    // The height of the hop under way; 0 for none.
    property real hopHeight
    // Whether the land camera shows a close-up, in which the arrow over the token on the move is only in the way.
    property bool closeUp

    readonly property real floorOffset: 0.65
    // A hop is a straight line up and another down. The figurine rounds it into an arc, and stretches on the way.
    readonly property real rise: Scene.drawn && token.hopHeight > 0
                                 ? Math.min(1, (token.y - token.floorOffset) / (token.hopHeight - token.floorOffset)) : 0
    readonly property real rounding: token.rise * (1 - token.rise)

    WhenDrawn {
        BlobShadow { radius: 2.4; altitude: token.y }
    }

    Node {
        y: token.rounding * token.hopHeight - token.floorOffset
        scale: Qt.vector3d(1 - token.rounding * 0.2, 1 + token.rounding * 0.4, 1 - token.rounding * 0.2)

        TokenModel { name: token.name; color: token.color; detail: 0.7 }
        MoveEffect { objectName: "MoveEffect"; color: token.color; pointed: !token.closeUp }
    }
}
