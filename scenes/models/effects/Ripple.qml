import QtQuick
import QtQuick3D
import Vellocarta

// A ring on the ground that widens to `radius` and fades as `progress` goes from 0 to 1.
Figure {
    property real progress
    property real radius: 5
    readonly property real spread: radius * (1 - 0.55 * (1 - progress) ** 2)

    visible: progress > 0 && progress < 1
    scale: Qt.vector3d(spread, 1, spread)
    alpha: 0.95 * (1 - progress * progress)

    Lathe { profile: [[1, 0], [0.86, 0]]; sides: 32; tinted: true; glow: 1 }
}
