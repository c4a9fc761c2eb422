import QtQuick
import Vellocarta

// The finger that acts a lesson out. Its tip is at `x`, `y`.
Item {
    id: hand

    property bool pressed: false

    z: 10

    Rectangle { x: -44; y: -44; width: 88; height: 88; radius: 44; visible: hand.pressed; color: "#88FFFFFF" }
    Icon { x: -62; y: hand.pressed ? -14 : -2; size: 130; sprite: "pan_tool_alt"; color: Theme.white; style: Text.Outline; styleColor: Theme.ink }
}
