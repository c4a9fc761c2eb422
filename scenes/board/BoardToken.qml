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

    Node {
        y: -0.65

        TokenModel { name: token.name; color: token.color }
        MoveEffect { objectName: "MoveEffect"; color: token.color }
    }
}
