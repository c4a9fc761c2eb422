import QtQuick
import QtQuick3D
import Vellocarta

// A rocket that climbs to the origin and bursts there as `progress` goes from 0 to 1.
Node {
    id: rocket

    property color color: "white"
    property real progress: 0
    readonly property real climbShare: 0.2
    readonly property real bloom: (progress - climbShare) / (1 - climbShare)

    Burst {
        y: -26; progress: rocket.progress / rocket.climbShare * 0.8; visible: rocket.progress > 0 && rocket.bloom < 0.02
        count: 3; color: ToyColors.gold; size: 0.45; reach: Qt.vector3d(0.4, 0, 0.4); scatter: 0.1; rise: 27
    }
    Burst { progress: rocket.bloom; count: 80; color: rocket.color; size: 0.5; reach: Qt.vector3d(12, 12, 12); scatter: 0.18; fall: 4 }
    Burst { progress: rocket.bloom; count: 36; color: ToyColors.gold; size: 0.45; reach: Qt.vector3d(6.5, 6.5, 6.5); scatter: 0.3; fall: 3 }
    Burst {
        look: Burst.Star; progress: rocket.bloom * 0.95 - 0.05
        count: 30; color: rocket.color; size: 1.1; reach: Qt.vector3d(15, 15, 15); scatter: 0.4; fall: 6
    }
}
