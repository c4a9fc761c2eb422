import QtQuick
import QtQuick3D
import Vellocarta

// A place for a camera: it stands at `position` and looks at `target`, both in the parent's frame.
Node {
    id: point

    property vector3d target

    eulerRotation: BoardLayout.anglesOfView(point.position, point.target)
}
