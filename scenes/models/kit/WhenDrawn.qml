import QtQuick3D
import Vellocarta

// Makes the node declared inside it only where there is a window to draw in, and only while it is `wanted`.
// It is a repeater because Qt 6.4's loaders cannot make bound components.
Repeater3D {
    property bool wanted: true

    model: wanted && Scene.drawn ? 1 : 0
}
