pragma Singleton
import QtQuick

// The one light of every 3D scene. Our materials work it out themselves, so a scene needs no lamps.
QtObject {
    // Towards the sun, in the scene's space.
    readonly property vector3d sun: Qt.vector3d(-0.58, 0.74, -0.34)
}
