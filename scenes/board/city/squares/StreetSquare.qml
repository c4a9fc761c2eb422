import QtQuick3D
import Vellocarta

// A property that can be upgraded.
PropertySquare {
    // 0 to 5, as its switched-on upgrades tell.
    readonly property int level: l5.visible ? 5 : l1.visible + l2.visible + l3.visible + l4.visible

    Node { id: l1; objectName: "L1"; Scene.active: false }
    Node { id: l2; objectName: "L2"; Scene.active: false }
    Node { id: l3; objectName: "L3"; Scene.active: false }
    Node { id: l4; objectName: "L4"; Scene.active: false }
    Node { id: l5; objectName: "L5"; Scene.active: false }
}
