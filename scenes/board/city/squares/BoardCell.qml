import QtQuick
import QtQuick3D
import Vellocarta

// Who owns a property, and whether with its whole group. It draws nothing; CityScenery shows its state.
Node {
    id: cell

    required property int number
    // Transparent while the bank holds the property.
    readonly property color ownerColor: mark.material
    readonly property bool fullSet: gold.visible
    // Whether the building's machinery runs.
    property bool running: false

    objectName: "C" + cell.number

    Node {
        id: mark

        property color material: "transparent"

        objectName: "mark"
    }
    Node { objectName: "Ground_grey" }
    Node { id: gold; objectName: "Ground_gold"; Scene.active: false }
}
