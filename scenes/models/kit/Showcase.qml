import QtQuick
import QtQuick3D

// A view of some models from a camera that circles `target`.
View3D {
    id: view

    property vector3d target
    property real distance: 40
    // Degrees: at a heading of 0 the camera sees the models' fronts, at an elevation of 90 their tops.
    property real heading: 30
    property real elevation: 25
    property real fieldOfView: 30

    camera: lens
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
    }

    Node {
        position: view.target
        eulerRotation: Qt.vector3d(-view.elevation, 180 + view.heading, 0)

        PerspectiveCamera {
            id: lens
            z: view.distance
            fieldOfView: view.fieldOfView
            clipNear: view.distance / 10
            clipFar: view.distance * 10
        }
    }
}
