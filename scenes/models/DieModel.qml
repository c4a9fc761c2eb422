pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// A die centred on its origin, with 1 towards +y, 2 towards -z, 3 towards +x and opposite faces adding up to 7.
Node {
    id: die

    // One of the keys of DieStyles.byName.
    property string name: "BasicWhite"
    property real edge: 2
    property alias wash: toy.wash
    property alias detail: toy.detail

    Toy {
        id: toy
        scale: Qt.vector3d(die.edge / 2, die.edge / 2, die.edge / 2)
        gloss: die.name === "Wooden" ? 0.2 : 0.6
        rebuildOn: die.name

        DieShape { style: DieStyles.byName[die.name] }
    }
}
