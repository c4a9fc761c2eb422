import QtQuick
import QtQuick3D
import Vellocarta

// A die for the tray, with the shadow that tells how high it flies.
Node {
    id: die

    // One of the keys of DieStyles.byName.
    required property string name
    // As its body's.
    readonly property real edge: 4

    Behaviour { type: "Die" }

    Loader3D {
        active: Scene.drawn
        sourceComponent: Node {
            DieModel { name: die.name; edge: die.edge }

            // Level again, however the die is turned.
            Node {
                rotation: Qt.quaternion(die.rotation.scalar, -die.rotation.x, -die.rotation.y, -die.rotation.z)

                Figure {
                    id: outline
                    visible: false

                    Cylinder { radius: die.edge * 0.62; height: die.edge / 2 }
                }
                GroundShadow {
                    caster: outline
                    visible: true
                    overhead: true
                    position: Qt.vector3d(0, 0.1 - die.y, 0)
                    strength: 0.6 / (1 + die.y / 20)
                }
            }
        }
    }
}
