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

    // The building.
    SquareMark {
        number: square.number
        size: Qt.vector3d(13, 10, 14)
        position: Qt.vector3d(0, 5, BoardLayout.plotZ)
    }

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
