import QtQuick
import Vellocarta

// A button under a property. All are as wide as each other, so that none moves from under a finger when its
// neighbour changes.
PushButton {
    width: 496
    height: 136
    Scene.active: false
}
