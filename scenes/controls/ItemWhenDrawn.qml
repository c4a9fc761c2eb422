import QtQuick
import Vellocarta

// Makes the item declared inside it, as a child of its own parent, only where there is a window to draw
// in and only while it is `wanted`. It is a repeater because Qt 6.4's loaders cannot make bound components.
Repeater {
    property bool wanted: true

    model: wanted && Scene.drawn ? 1 : 0
}
