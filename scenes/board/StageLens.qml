pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// A camera of the stage, whose view widens for a narrow window.
PerspectiveCamera {
    /// Of the window's width to its height.
    property real aspect: 16 / 9

    fieldOfView: BoardLayout.fieldOfViewFor(aspect)
    clipNear: 5
    clipFar: 1500
}
