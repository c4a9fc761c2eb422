import QtQuick
import QtQuick3D
import Vellocarta

// An unseen box around this node. A tap that hits it is a tap on a square.
Node {
    required property int number
    required property vector3d size

    objectName: "Mark"

    Behaviour { type: "Mark" }
}
