pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import "character/Poses.js" as Poses
import Vellocarta

// The island's host, a puffin in a knitted jumper. It is 10 high, stands on its origin and faces -z.
Node {
    id: puffin

    // The colour of the jumper and the hat.
    property color color: "#2f86f0"
    // "Idle", "Happy", "Thank", "Sad", "Click", "Point" or "Shock".
    property string reaction: "Idle"
    // From 0 to 1. Idle loops and looks right at 6 seconds, the others at about 2.5.
    property real progress: 0
    property real detail: 1

    readonly property var pose: Poses.pose(reaction, progress)
    readonly property color wool: ToyColors.vivid(color)

    Node {
        y: puffin.pose.lift
        eulerRotation.y: puffin.pose.spin

        CharacterLimb { id: foot; position: Qt.vector3d(1.05, 1, 0); eulerRotation: Qt.vector3d(puffin.pose.step, -16, 0); detail: puffin.detail; PuffinFoot {} }
        Model { position: Qt.vector3d(-1.05, 1, 0); eulerRotation: Qt.vector3d(-puffin.pose.step, 16, 0); geometry: foot.mesh; materials: [foot.material] }

        Node {
            y: 0.9
            eulerRotation: Qt.vector3d(-puffin.pose.lean, 0, puffin.pose.sway)
            scale: Qt.vector3d(1 + puffin.pose.squash / 2, 1 - puffin.pose.squash, 1 + puffin.pose.squash / 2)

            CharacterLimb { tint: puffin.wool; detail: puffin.detail; PuffinBody { color: ToyColors.feathers } }
            CharacterLimb {
                id: wing
                position: Qt.vector3d(1.95, 3.6, 0)
                eulerRotation: Qt.vector3d(puffin.pose.rightReach, 0, 24 + puffin.pose.rightWing)
                tint: puffin.wool; detail: puffin.detail
                PuffinWing { color: ToyColors.feathers }
            }
            Model {
                position: Qt.vector3d(-1.95, 3.6, 0)
                eulerRotation: Qt.vector3d(puffin.pose.leftReach, 0, -24 - puffin.pose.leftWing)
                geometry: wing.mesh; materials: [wing.material]
            }

            Node {
                y: 4.4
                eulerRotation: Qt.vector3d(-puffin.pose.nod, puffin.pose.turn, puffin.pose.tilt)

                CharacterLimb { y: 1.4; tint: puffin.wool; detail: puffin.detail; PuffinHead { color: ToyColors.feathers } }
                CharacterLimb {
                    position: Qt.vector3d(0, 0.85, -1.75); eulerRotation.x: -24 * puffin.pose.beak; detail: puffin.detail
                    PuffinBeak { stretch: [1.05, -0.55, 0.85] }
                }
                Toy {
                    y: 1.62; scale.y: 1 - puffin.pose.eyesShut; visible: !shutEyes.visible; detail: puffin.detail
                    BeadEye { at: [1.08, 0, -1.82]; turn: [4, -28, 0]; scale: 0.4; sides: 14; mirror: "x" }
                }
                CharacterLimb {
                    id: shutEyes
                    y: 1.5; visible: puffin.pose.eyesShut > 0.6
                    Tube {
                        at: [1.08, 0, -1.9]; turn: [0, -28, 0]; path: [[-0.34, 0, 0], [0, 0.45, 0], [0.34, 0, 0]]
                        radius: 0.09; sides: 6; smooth: 2; rounded: true; mirror: "x"; color: ToyColors.ink
                    }
                }
                CharacterLimb {
                    y: 2.2; visible: puffin.pose.sorrow > 0.4
                    Tube {
                        at: [1.08, 0, -1.75]; turn: [0, -28, 0]; path: [[-0.35, 0.22, 0.08], [0, -0.06, 0], [0.45, -0.14, 0.03]]
                        radius: 0.07; sides: 6; smooth: 1; rounded: true; mirror: "x"; color: ToyColors.ink
                    }
                }
            }
        }
    }
}
