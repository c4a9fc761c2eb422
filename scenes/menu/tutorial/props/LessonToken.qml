import QtQuick
import Vellocarta

// A player's token, standing with its base at `x`, `y`.
Item {
    id: token

    property string name: "Base"
    property color color: "#2F86F0"

    z: 5

    Showcase {
        x: -90; y: -200; width: 180; height: 230
        target: Qt.vector3d(0, 3.5, 0)
        distance: 19
        heading: 20
        elevation: 16

        TokenModel { name: token.name; color: token.color }
    }
}
