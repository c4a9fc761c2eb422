pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// The picture of the house advert: tokens that ride round the puffin, hopping in turn.
Showcase {
    id: parade

    /// Seconds into the advert.
    property real time

    readonly property var _tokens: ["Fox", "Yacht", "Duck", "Car", "Rabbit", "Aircraft", "Elephan", "PiggyBank"]

    target: Qt.vector3d(0, 3.5, 0)
    distance: 74 - parade.time
    heading: 0
    elevation: 17

    Figure {
        Group {
            Cylinder { y: -2; radius: 21; height: 2; sides: 48; color: "#8CCB6B" }
            Cylinder { y: -3; radius: 24; height: 1.6; sides: 48; color: "#F5DFA8" }
        }
    }

    CharacterModel { eulerRotation.y: 14 * Math.sin(2 * parade.time) }

    Repeater3D {
        model: parade._tokens.length

        Node {
            id: seat
            required property int index

            eulerRotation.y: 360 * seat.index / parade._tokens.length + 24 * parade.time

            TokenModel {
                y: 2.2 * Math.max(0, Math.sin(5 * parade.time + 1.6 * seat.index))
                z: -16.5
                name: parade._tokens[seat.index]
                color: Theme.playerColors[seat.index % 4]
            }
        }
    }
}
