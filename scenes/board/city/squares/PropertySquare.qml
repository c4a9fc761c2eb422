import QtQuick
import QtQuick3D
import Vellocarta

// A square that can be owned.
PricedSquare {
    id: square

    // The name of its group's type.
    required property string group
    readonly property bool mortgaged: mortgagedMark.visible

    signal celebrated(color color)

    Node {
        id: mortgagedMark
        objectName: "Mortgaged"
        Scene.active: false
    }

    Node {
        id: effect

        property color color

        function play() {
            square.celebrated(effect.color)
        }

        objectName: "PurchaseEffect"
    }
}
