import QtQuick
import QtQuick3D
import Qt5Compat.GraphicalEffects
import Vellocarta

// The source of assets/Icons/vellocarta.png: the puffin with a die, in front of the sea.
Item {
    width: 256
    height: 256

    Rectangle {
        id: picture
        anchors.fill: parent
        visible: false
        gradient: Gradient {
            GradientStop { position: 0; color: "#4fb2ee" }
            GradientStop { position: 0.66; color: Theme.haze }
            GradientStop { position: 0.665; color: "#2b9ede" }
            GradientStop { position: 1; color: "#4fd6e0" }
        }

        Rectangle { x: 22; y: 26; width: 212; height: 212; radius: 106; color: Theme.sun }
        Showcase {
            // Twice the size, for smooth edges.
            width: 512; height: 512; scale: 0.5; transformOrigin: Item.TopLeft
            target: Qt.vector3d(0.1, 6.75, 0); distance: 16.5; heading: 17; elevation: 5

            CharacterModel { color: Theme.playerColors[0]; reaction: "Click"; progress: 0.42; detail: 2.5 }
            DieModel { name: "BasicRed"; edge: 1.75; position: Qt.vector3d(-2.4, 5, -3); eulerRotation: Qt.vector3d(22, 162, -24); detail: 2 }
        }
    }
    Rectangle { id: tile; anchors.fill: parent; radius: 56; visible: false }
    OpacityMask { anchors.fill: parent; source: picture; maskSource: tile }
}
