pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// A round shadow on the ground straight below its parent, fainter the higher that flies.
Node {
    id: shadow

    required property real radius
    // The parent's.
    required property real altitude

    Figure {
        id: outline
        visible: false

        Cylinder { radius: shadow.radius; height: shadow.radius * 0.8 }
    }
    GroundShadow {
        caster: outline
        visible: true
        overhead: true
        position: Qt.vector3d(0, 0.2 - shadow.altitude, 0)
        strength: 0.6 / (1 + shadow.altitude / 20)
    }
}
